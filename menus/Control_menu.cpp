/*
 * Runs the level select. start() loads the lives, the switches and the highest level from the
 * settings store, then shows or hides the level buttons by that highest level. From then on
 * update() watches the back key and passes the name of a touched object to press(), which leaves
 * for the main menu, shows the notice frame or loads a level's scene. A level finds its button
 * through a table of member pointers or through levelButtonName(), and the two must agree on one
 * layout.
 */
#include "menus/Control_menu.h"

#include <array>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/ButtonFeedback.h"
#include "game/LevelCount.h"
#include "game/ReadOrInit.h"
#include "game/SetShown.h"
#include "game/SettingsKeys.h"
#include "game/TouchTest.h"
#include "menus/LevelButtons.h"

namespace menus {

namespace {

// The fields of the buttons of levels 2 to kLastNamedButtonLevel, in level order (level 1's button is always
// shown). The buttons of later levels have no field: they are found by name.
constexpr std::array<engine::ObjectRef Control_menu::*, kLastNamedButtonLevel - 1> kButtonFields = {
    &Control_menu::B_level_2,      &Control_menu::B_level_3,      &Control_menu::B_level_4,
    &Control_menu::B_level_5,      &Control_menu::B_level_6,      &Control_menu::B_level_7,
    &Control_menu::B_level_8,      &Control_menu::B_level_9,      &Control_menu::B_level_11,
    &Control_menu::B_level_12,     &Control_menu::B_level_13,     &Control_menu::B_level_14,
    &Control_menu::B_level_15,     &Control_menu::B_level_16,     &Control_menu::B_level_17,
    &Control_menu::B_level_18,     &Control_menu::B_level_111,    &Control_menu::B_level_112,
    &Control_menu::B_level_113,    &Control_menu::B_level_114,    &Control_menu::B_level_115,
    &Control_menu::B_level_116,    &Control_menu::B_level_117,    &Control_menu::B_level_1111,
    &Control_menu::B_level_1112,   &Control_menu::B_level_1113,   &Control_menu::B_level_1114,
    &Control_menu::B_level_1115,   &Control_menu::B_level_1116,   &Control_menu::B_level_11111,
    &Control_menu::B_level_11112,  &Control_menu::B_level_11113,  &Control_menu::B_level_11114,
    &Control_menu::B_level_11115,  &Control_menu::B_level_111111, &Control_menu::B_level_111112,
    &Control_menu::B_level_111113, &Control_menu::B_level_111114};

}  // namespace

// A field reaches the visitor only through its line here, so a field added to the class needs one
// too. The lines follow the order of declaration in the class, which is why MaxLevel and Vibro
// stand between two groups of buttons.
void Control_menu::fields(engine::FieldVisitor& v) {
    HOPSHOT_FIELD(v, Public, IsSong);
    HOPSHOT_FIELD(v, Private, audiol);
    HOPSHOT_FIELD(v, Public, But);
    HOPSHOT_FIELD(v, Private, Schet_Live);
    HOPSHOT_FIELD(v, Private, hit);
    HOPSHOT_FIELD(v, Public, Ramka);
    HOPSHOT_FIELD(v, Public, B_level_2);
    HOPSHOT_FIELD(v, Public, B_level_3);
    HOPSHOT_FIELD(v, Public, B_level_4);
    HOPSHOT_FIELD(v, Public, B_level_5);
    HOPSHOT_FIELD(v, Public, B_level_6);
    HOPSHOT_FIELD(v, Public, B_level_7);
    HOPSHOT_FIELD(v, Public, B_level_8);
    HOPSHOT_FIELD(v, Public, B_level_9);
    HOPSHOT_FIELD(v, Public, B_level_11);
    HOPSHOT_FIELD(v, Public, B_level_12);
    HOPSHOT_FIELD(v, Public, B_level_13);
    HOPSHOT_FIELD(v, Public, B_level_14);
    HOPSHOT_FIELD(v, Public, B_level_15);
    HOPSHOT_FIELD(v, Public, B_level_16);
    HOPSHOT_FIELD(v, Public, B_level_17);
    HOPSHOT_FIELD(v, Public, B_level_18);
    HOPSHOT_FIELD(v, Public, B_level_111);
    HOPSHOT_FIELD(v, Public, B_level_112);
    HOPSHOT_FIELD(v, Public, B_level_113);
    HOPSHOT_FIELD(v, Public, B_level_114);
    HOPSHOT_FIELD(v, Public, B_level_115);
    HOPSHOT_FIELD(v, Public, B_level_116);
    HOPSHOT_FIELD(v, Public, B_level_117);
    HOPSHOT_FIELD(v, Public, MaxLevel);
    HOPSHOT_FIELD(v, Public, Vibro);
    HOPSHOT_FIELD(v, Public, B_level_1111);
    HOPSHOT_FIELD(v, Public, B_level_1112);
    HOPSHOT_FIELD(v, Public, B_level_1113);
    HOPSHOT_FIELD(v, Public, B_level_1114);
    HOPSHOT_FIELD(v, Public, B_level_1115);
    HOPSHOT_FIELD(v, Public, B_level_1116);
    HOPSHOT_FIELD(v, Public, B_level_11111);
    HOPSHOT_FIELD(v, Public, B_level_11112);
    HOPSHOT_FIELD(v, Public, B_level_11113);
    HOPSHOT_FIELD(v, Public, B_level_11114);
    HOPSHOT_FIELD(v, Public, B_level_11115);
    HOPSHOT_FIELD(v, Public, B_level_111111);
    HOPSHOT_FIELD(v, Public, B_level_111112);
    HOPSHOT_FIELD(v, Public, B_level_111113);
    HOPSHOT_FIELD(v, Public, B_level_111114);
}

void Control_menu::onCreate() { audiol = gameObject().audio(); }

void Control_menu::start() {
    engine::SettingsStore& store = engine().store();
    Schet_Live = game::readOrInit(store, game::kSchetLive, game::kSchetLiveDefault);
    IsSong = game::readOrInit(store, game::kSong, game::kSongDefault);
    MaxLevel = game::readOrInit(store, game::kMaxLevel, game::kMaxLevelDefault);
    Vibro = game::readOrInit(store, game::kVibro, game::kVibroDefault);
    // MaxLevel has to be read before this loop. With MaxLevel 3 the buttons of levels 2 and 3 are
    // shown and those from 4 up are hidden.
    for (int level = 2; level <= game::kLevelCount; ++level) game::setShown(scene(), button(level), MaxLevel >= level);
}

void Control_menu::update() {
    if (engine().input().backPressed()) {
        feedback();
        engine().loadScene("Main");
    }
    game::touchTest(engine(), scene(), hit, [this](const std::string& name) { press(name); });
}

void Control_menu::press(const std::string& name) {
    if (name == "But_Exit") {
        feedback();
        engine().loadScene("Main");
    }
    // Lives are tested before the name is compared with the level buttons, so at 0 lives no level
    // is loaded; 1 is enough to play.
    if (Schet_Live < 1) {
        feedback();
        game::setShown(scene(), Ramka, true);
        return;
    }
    feedback();
    // The button's name is the only link to the level, and its digits are not always the level's
    // number: "B_level_11" is level 10 and loads "Load_10".
    for (int level = 1; level <= game::kLevelCount; ++level)
        if (name == levelButtonName(level)) engine().loadScene("Load_" + std::to_string(level));
}

engine::ObjectRef Control_menu::button(int level) const {
    // Level 2 sits at index 0, so level 10 reads index 8, B_level_11, and level 39 reads index 37,
    // the last. The array takes its size from kLastNamedButtonLevel: raising that without adding a
    // field here would leave a null member pointer at the end, which must not be dereferenced.
    if (level >= 2 && level <= kLastNamedButtonLevel) return this->*kButtonFields[static_cast<std::size_t>(level - 2)];
    return engine::Scene::ref(scene().find(levelButtonName(level)));
}

void Control_menu::feedback() { game::buttonFeedback(engine(), audiol, But, IsSong, Vibro); }

}  // namespace menus
