/*
 * Runs the main menu. start() fills in missing settings, counts the entry and shows the matching
 * switch faces; update() then refreshes the gift panel, replaces a lost menu character and passes
 * touches to press(), which acts on the touched object's name. The settings store carries the
 * state from one visit to the next, while the fields hold what this visit works with. Both ways
 * out, the back button and But_Exit, go through leave().
 */
#include "menus/Control_main.h"

#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/AdResult.h"
#include "game/AddSaturating.h"
#include "game/ButtonFeedback.h"
#include "game/ReadOrInit.h"
#include "game/SetShown.h"
#include "game/SettingsKeys.h"
#include "game/TouchTest.h"

namespace menus {

namespace {

// Where every menu character enters: above the screen, over the left end of the scenery.
constexpr engine::Vec2 kCharacterEntry{-2.5f, 10.0f};
// The entry count at which the gift panel appears.
constexpr int kGiftEntries = 8;
constexpr int kGiftLives = 1;
constexpr int kGiftCoins = 15;

}  // namespace

void Control_main::fields(engine::FieldVisitor& v) {
    HOPSHOT_FIELD(v, Public, IsSong);
    HOPSHOT_FIELD(v, Private, audiol);
    HOPSHOT_FIELD(v, Public, But);
    HOPSHOT_FIELD(v, Public, Main_character);
    HOPSHOT_FIELD(v, Public, Main);
    HOPSHOT_FIELD(v, Private, Schet_Live);
    HOPSHOT_FIELD(v, Private, hit);
    HOPSHOT_FIELD(v, Public, Vibro);
    HOPSHOT_FIELD(v, Public, But_Vibro);
    HOPSHOT_FIELD(v, Public, But_Vibro_no);
    HOPSHOT_FIELD(v, Public, But_Song);
    HOPSHOT_FIELD(v, Public, But_Song_no);
    HOPSHOT_FIELD(v, Public, But_Exit);
    HOPSHOT_FIELD(v, Public, But_Shop);
    HOPSHOT_FIELD(v, Public, Fon);
    HOPSHOT_FIELD(v, Private, Zahod);
}

// May be null, so press() tests it before playing a clip.
void Control_main::onCreate() { audiol = gameObject().audio(); }

void Control_main::start() {
    engine::SettingsStore& store = engine().store();
    if (!store.has(game::kSmertiSchet)) store.set(game::kSmertiSchet, game::kSmertiSchetDefault);

    // The first entry stores the default as it is; only later entries add one.
    if (store.has(game::kZahod)) {
        Zahod = game::addSaturating(store.get(game::kZahod), 1);
        store.set(game::kZahod, Zahod);
    } else {
        store.set(game::kZahod, game::kZahodDefault);
        Zahod = game::kZahodDefault;
    }

    engine::AdService& ads = engine().ads();
    if (ads.isSupported()) ads.initialize(HOPSHOT_AD_GAME_ID, false);

    game::setShown(scene(), But_Exit, engine().device().isAndroid());

    Schet_Live = game::readOrInit(store, game::kSchetLive, game::kSchetLiveDefault);

    // Any stored value other than 1 counts as off, so one face of the switch is shown and the
    // other hidden.
    Vibro = game::readOrInit(store, game::kVibro, game::kVibroDefault) == 1 ? 1 : 0;
    game::setShown(scene(), But_Vibro, Vibro == 1);
    game::setShown(scene(), But_Vibro_no, Vibro != 1);

    IsSong = game::readOrInit(store, game::kSong, game::kSongDefault) == 1 ? 1 : 0;
    game::setShown(scene(), But_Song, IsSong == 1);
    game::setShown(scene(), But_Song_no, IsSong != 1);

    scene().instantiate(Main_character, kCharacterEntry);
}

void Control_main::update() {
    // The panel stays up, on later visits too, until But_OK sets the count back to 0.
    game::setShown(scene(), Fon, Zahod >= kGiftEntries);

    // The list is fetched anew in each frame, so a character that has left the scene is replaced
    // by the next update.
    scene().refsWithTag("Main", Main);
    if (Main.empty()) scene().instantiate(Main_character, kCharacterEntry);

    if (engine().device().isAndroid() && engine().input().backPressed()) leave();

    game::touchTest(engine(), scene(), hit, [this](const std::string& name) { press(name); });
}

void Control_main::press(const std::string& name) {
    engine::SettingsStore& store = engine().store();
    // The switches write the store and swap faces; IsSong and Vibro keep their values for this visit.
    if (name == "But_Play") {
        feedback();
        engine().loadScene("Load_0");
    }
    if (name == "But_Vibro") {
        store.set(game::kVibro, 0);
        game::setShown(scene(), But_Vibro, false);
        game::setShown(scene(), But_Vibro_no, true);
        // No vibration here, as it is being switched off; the click still follows the sound
        // setting.
        if (IsSong == 1 && audiol) audiol->playOneShot(But);
    }
    if (name == "But_Vibro_no") {
        // Vibrates without asking Vibro, which may still hold the 0 it had on entry.
        engine().device().vibrate();
        game::setShown(scene(), But_Vibro, true);
        game::setShown(scene(), But_Vibro_no, false);
        store.set(game::kVibro, 1);
        if (IsSong == 1 && audiol) audiol->playOneShot(But);
    }
    if (name == "But_Song_no") {
        if (Vibro == 1) engine().device().vibrate();
        game::setShown(scene(), But_Song, true);
        game::setShown(scene(), But_Song_no, false);
        store.set(game::kSong, 1);
        // Plays without asking IsSong for the same reason: the sound has just been switched on,
        // but the field still has its value from start().
        if (audiol) audiol->playOneShot(But);
    }
    // Switching the sound off plays no clip; vibration is the only response.
    if (name == "But_Song") {
        store.set(game::kSong, 0);
        game::setShown(scene(), But_Song, false);
        game::setShown(scene(), But_Song_no, true);
        if (Vibro == 1) engine().device().vibrate();
    }
    if (name == "But_Exit") leave();
    if (name == "But_Shop") {
        feedback();
        engine().loadScene("Shop");
    }
    if (name == "But_OK") {
        feedback();
        // The store and the field are both cleared: the field hides the panel at the next update,
        // the store restarts the count. The next entry makes it 1, so the panel is back at the
        // eighth entry from here.
        store.set(game::kZahod, 0);
        Zahod = 0;
        Schet_Live = game::addSaturating(Schet_Live, kGiftLives);
        store.set(game::kSchetLive, Schet_Live);
        // The coins have no field in this class, so they are read from the store and written
        // straight back.
        store.set(game::kSchet, game::addSaturating(store.get(game::kSchet), kGiftCoins));
    }
}

// Without a network the app quits at once; with one, quitting is left to the advert's result.
void Control_main::leave() {
    if (engine().device().networkReachable()) {
        Show();
        return;
    }
    feedbackAndQuit();
}

void Control_main::Show() {
    engine::AdService& ads = engine().ads();
    if (!ads.isReady()) return;
    ads.show("video", game::resultFor(*this, &Control_main::HandleShowResult));
}

void Control_main::HandleShowResult(engine::ShowResult result) {
    switch (result) {
        case engine::ShowResult::Failed:
        case engine::ShowResult::Skipped:
        // All three results quit, so a failed or skipped advert does not keep the player in the
        // menu.
        case engine::ShowResult::Finished: feedbackAndQuit(); break;
    }
}

void Control_main::feedback() { game::buttonFeedback(engine(), audiol, But, IsSong, Vibro); }

void Control_main::feedbackAndQuit() {
    // The feedback has to be asked for before quit() is called.
    feedback();
    engine().device().quit();
}

}  // namespace menus
