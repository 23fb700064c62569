// The digit displays: tens and units of the stored coins and lives, read in every frame step, on a fixture
// scene and on the game's own screens.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "Fixture.h"
#include "app/GameBehaviours.h"
#include "engine/BehaviourRegistry.h"
#include "engine/Content.h"
#include "engine/GameObject.h"
#include "engine/HeadlessSession.h"
#include "engine/MemorySettingsStore.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"

using testing_support::Fixture;

namespace {

// Puts five digit displays in a scene, gives the store a coin count and a life count, and checks
// after a frame step which sprite each display shows. The templates hand every display the same
// ten digit sprites, and the scene gives all but one of them a type number of its own. Values must
// be in the store before the scene starts, unless a test is after the first-run counts or a later
// change.
const char* const kTemplates = R"({"templates": [
  {"name": "Digit", "sprite": {"name": "icon_coin"}, "behaviours": [{"class": "Chisla", "fields": {
    "c0": "digit_0", "c1": "digit_1", "c2": "digit_2", "c3": "digit_3", "c4": "digit_4", "c5": "digit_5",
    "c6": "digit_6", "c7": "digit_7", "c8": "digit_8", "c9": "digit_9"}}]}
]})";

// One display of each kind, and one left at the code default. Each starts showing "icon_coin" so that a
// display the frame step leaves alone can be told apart.
const char* const kScene = R"({"name": "Hud", "objects": [
  {"name": "None", "template": "Digit"},
  {"name": "CoinTens", "template": "Digit", "fields": {"Chisla": {"type_chisla": 1}}},
  {"name": "CoinUnits", "template": "Digit", "fields": {"Chisla": {"type_chisla": 2}}},
  {"name": "LifeTens", "template": "Digit", "fields": {"Chisla": {"type_chisla": 3}}},
  {"name": "LifeUnits", "template": "Digit", "fields": {"Chisla": {"type_chisla": 4}}},
  {"name": "Other", "template": "Digit", "fields": {"Chisla": {"type_chisla": 5}}}
]})";

// Each instance owns its fixture, so the coin run and the life run of one case share no store or
// scene. Construction only loads the content; starting is left to the test, which can fill the
// store first.
struct Shown {
    Fixture fx;
    Shown() {
        fx.templates(kTemplates);
        fx.scene(kScene);
    }
    // The name must belong to an object of the running scene, since the result of the lookup is
    // used unchecked.
    std::string of(const std::string& name) { return fx.find(name)->sprite()->sprite(); }
};

TEST(Chisla, ShowsTheTensAndUnitsOfCoinsAndLives) {
    struct Case {
        int value;
        const char* tens;  ///< "icon_coin": left as it was
        const char* units;
    };
    for (const Case c : {Case{0, "digit_0", "digit_0"}, Case{7, "digit_0", "digit_7"}, Case{10, "digit_1", "digit_0"},
                         Case{50, "digit_5", "digit_0"}, Case{123, "digit_9", "digit_9"},
                         Case{105, "digit_9", "digit_9"}, Case{-4, "icon_coin", "icon_coin"}}) {
        SCOPED_TRACE(c.value);
        Shown coins;
        coins.fx.store.set("Schet", c.value);
        coins.fx.store.set("Schet_Live", 31);
        coins.fx.start("Hud");
        coins.fx.run(1);
        EXPECT_EQ(coins.of("CoinTens"), c.tens);
        EXPECT_EQ(coins.of("CoinUnits"), c.units);
        EXPECT_EQ(coins.of("LifeTens"), "digit_3");
        EXPECT_EQ(coins.of("LifeUnits"), "digit_1");

        Shown lives;
        lives.fx.store.set("Schet", 0);
        lives.fx.store.set("Schet_Live", c.value);
        lives.fx.start("Hud");
        lives.fx.run(1);
        EXPECT_EQ(lives.of("LifeTens"), c.tens);
        EXPECT_EQ(lives.of("LifeUnits"), c.units);
        for (const char* idle : {"None", "Other"}) EXPECT_EQ(lives.of(idle), "icon_coin") << idle;
    }
}

TEST(Chisla, AnEmptyStoreGetsTheFirstRunCountsAndFollowsLaterChanges) {
    Shown hud;
    hud.fx.start("Hud");
    hud.fx.run(1);
    EXPECT_TRUE(hud.fx.store.has("Schet"));
    EXPECT_EQ(hud.fx.store.get("Schet"), 0);
    EXPECT_EQ(hud.fx.store.get("Schet_Live"), 5);
    EXPECT_EQ(hud.of("LifeUnits"), "digit_5");

    hud.fx.store.set("Schet", 42);
    hud.fx.run(1);
    EXPECT_EQ(hud.of("CoinTens"), "digit_4");
    EXPECT_EQ(hud.of("CoinUnits"), "digit_2");
    hud.fx.store.set("Schet", 3);  // the 4 of the larger value goes
    hud.fx.run(1);
    EXPECT_EQ(hud.of("CoinTens"), "digit_0");
    EXPECT_EQ(hud.of("CoinUnits"), "digit_3");
}

// The counts as the HUD, the shop and the level select show them. Before each value the store holds 77,
// so a digit that keeps what it showed before reads 7.
TEST(Chisla, TheGameScreensShowTrueCountsUpTo99) {
    engine::BehaviourRegistry registry;
    app::registerGameBehaviours(registry);
    const engine::Content content = engine::Content::loadDirectory(HOPSHOT_CONTENT_DIR, registry);
    struct Screen {
        const char* scene;
        std::vector<std::string> counts;  ///< "Coin", "Life": the displays <count>_Tens and <count>_Units
    };
    for (const Screen& screen :
         {Screen{"Level_1", {"Coin", "Life"}}, Screen{"Shop", {"Coin", "Life"}}, Screen{"Levels", {"Life"}}}) {
        engine::MemorySettingsStore store;
        engine::HeadlessSession session(content, registry, store, {});
        session.start(screen.scene);
        auto digit = [&session](const std::string& name) {
            engine::GameObject* display = session.scene().find(name);
            return display ? display->sprite()->sprite() : "no " + name;
        };
        for (const int value : {0, 1, 9, 10, 19, 99, 100, 135, INT_MAX}) {
            SCOPED_TRACE(std::string(screen.scene) + " " + std::to_string(value));
            for (const int stored : {77, value}) {
                store.set("Schet", stored);
                store.set("Schet_Live", stored);
                session.runFrame();
            }
            const int shown = std::min(value, 99);
            for (const std::string& count : screen.counts) {
                EXPECT_EQ(digit(count + "_Tens"), "digit_" + std::to_string(shown / 10)) << count;
                EXPECT_EQ(digit(count + "_Units"), "digit_" + std::to_string(shown % 10)) << count;
            }
        }
    }
}

}  // namespace
