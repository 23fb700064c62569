// The digit displays: tens and units of the stored coins and lives, read in every frame step.

#include <gtest/gtest.h>

#include "Fixture.h"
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
        const char* tens;   ///< "icon_coin": left as it was
        const char* units;
    };
    // Below ten the tens display is left alone, except that 0 writes a zero in both places. Above
    // 99 the hundreds are dropped: 123 shows 2 and 3, and 105 shows 0 and 5. A negative count
    // touches neither display.
    for (const Case c : {Case{0, "digit_0", "digit_0"}, Case{7, "icon_coin", "digit_7"}, Case{10, "digit_1", "digit_0"},
                         Case{50, "digit_5", "digit_0"}, Case{123, "digit_2", "digit_3"}, Case{105, "digit_0", "digit_5"},
                         Case{-4, "icon_coin", "icon_coin"}}) {
        SCOPED_TRACE(c.value);
        Shown coins;
        coins.fx.store.set("Schet", c.value);
        // The fixed 31 must show as 3 and 1 whatever the coins are, so a display reading the wrong
        // count is noticed.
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
    // Checks that the key itself was written, which a count of zero alone might not prove.
    EXPECT_TRUE(hud.fx.store.has("Schet"));
    EXPECT_EQ(hud.fx.store.get("Schet"), 0);
    EXPECT_EQ(hud.fx.store.get("Schet_Live"), 5);
    EXPECT_EQ(hud.of("LifeUnits"), "digit_5");

    hud.fx.store.set("Schet", 42);
    hud.fx.run(1);
    EXPECT_EQ(hud.of("CoinTens"), "digit_4");
    EXPECT_EQ(hud.of("CoinUnits"), "digit_2");
    hud.fx.store.set("Schet", 3);  // the tens keep the 4 of the larger value
    hud.fx.run(1);
    EXPECT_EQ(hud.of("CoinTens"), "digit_4");
    EXPECT_EQ(hud.of("CoinUnits"), "digit_3");
}

}  // namespace
