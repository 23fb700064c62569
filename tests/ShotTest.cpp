// Every shot: straight and lobbed flight, lifetimes, the player's dust trail, and whom each kind hurts or
// passes.

#include <gtest/gtest.h>

#include "PlayerWorld.h"
#include "engine/Collider.h"
#include "player/Character.h"

using testing_support::character;
using testing_support::PlayerWorld;
using testing_support::tileRow;
using testing_support::UnitProbe;

namespace {

const std::string kGround = tileRow("Block_3", 9, -1.0f, -1.6f);

// Writes one scene object as JSON text, made from a template at a position. It adds no comma at
// the end, so callers join several with ", ".
std::string object(const std::string& name, const std::string& templ, float x, float y) {
    return R"({"name": ")" + name + R"(", "template": ")" + templ + R"(", "position": [)" + std::to_string(x) + ", " +
           std::to_string(y) + "]}";
}

TEST(ShotFlight, EachKindFliesItsWayAndDisappearsAtTheEndOfItsLifetime) {
    struct Case {
        const char* templ;
        float direction;
        float speed;
        // 42 steps are 0.7 s and 93 steps are 1.55 s.
        int lifetimeFrames;  // seconds at 60 frame steps a second
    };
    for (const Case c :
         {Case{"Pulia_player_r", 1, 3, 42}, Case{"Pulia_player_l", -1, 3, 42}, Case{"EnemyShot_r", 1, 3, 42},
          Case{"EnemyShot_l", -1, 3, 42}, Case{"Lob_r", 1, 1, 93}, Case{"Lob_l", -1, 1, 93}}) {
        PlayerWorld w;
        w.open(object("Shot", c.templ, 0, 2));
        w.fx.run(1);
        // Taken after the first step, so the distance below covers exactly 30 steps.
        const float x0 = w.fx.find("Shot")->position().x;
        w.fx.run(30);
        // 30 steps are half a second: a speed of 3 gives 1.5 units and a speed of 1 gives 0.5, to
        // the left when the direction is -1.
        EXPECT_NEAR(w.fx.find("Shot")->position().x - x0, c.direction * c.speed * 0.5f, 0.011f) << c.templ;
        // Counts the 1 + 30 steps already run.
        int frames = 31;
        // The limit of 200 ends the loop for a shot that never disappears, and the upper bound
        // below then fails.
        while (w.alive("Shot") && frames < 200) {
            w.fx.run(1);
            ++frames;
        }
        EXPECT_GE(frames, c.lifetimeFrames) << c.templ;
        EXPECT_LE(frames, c.lifetimeFrames + 1) << c.templ;
    }
}

TEST(ShotFlight, ALobbedShotRisesAndFallsInAnArc) {
    PlayerWorld w;
    w.open(object("Shot", "Lob_r", 0, 0));
    w.fx.run(1);
    float highest = w.fx.find("Shot")->position().y;
    float last = highest;
    int risingFrames = 0;
    for (int i = 0; i < 60; ++i) {
        w.fx.run(1);
        const float y = w.fx.find("Shot")->position().y;
        // The comparison adds 1 for a step that went up and 0 for any other.
        risingFrames += y > last;
        highest = std::max(highest, y);
        last = y;
    }
    EXPECT_GT(highest, 0.3f);
    EXPECT_GT(risingFrames, 5);
    // After 61 steps the lobbed shot, which lives for 93, is still there to be read and has
    // dropped well below its peak.
    EXPECT_LT(last, highest - 0.3f);
}

TEST(ShotFlight, OnlyThePlayersShotsLeaveDustBehind) {
    struct Case {
        const char* templ;
        float direction;
        bool dust;
    };
    for (const Case c :
         {Case{"Pulia_player_r", 1, true}, Case{"Pulia_player_l", -1, true}, Case{"EnemyShot_r", 1, false}}) {
        PlayerWorld w;
        w.open(object("Shot", c.templ, 0, 2));
        // Fewer steps than the 42 a shot lives, because its position is still needed below.
        w.fx.run(30);
        const int puffs = w.count("pil_1") + w.count("pil_2");
        if (!c.dust) {
            EXPECT_EQ(puffs, 0) << c.templ;
            continue;
        }
        // One frame step in two draws a puff on average; the draws follow the clock.
        EXPECT_GT(puffs, 0) << c.templ;
        // A puff in every one of the 30 steps would be too many.
        EXPECT_LT(puffs, 30) << c.templ;
        const float shotX = w.fx.find("Shot")->position().x;
        for (const auto& o : w.fx.current().objects())
            if (o->alive() && (o->name() == "pil_1" || o->name() == "pil_2")) {
                // Multiplying by the direction makes "behind" negative both ways: a puff 0.5 to
                // the right of a shot flying left gives 0.5 * -1 = -0.5.
                EXPECT_LT((o->position().x - shotX) * c.direction, 0.0f) << c.templ << " puff ahead of the shot";
                EXPECT_FLOAT_EQ(o->position().y, 2.0f);
            }
    }
}

TEST(ShotHits, APlayersShotPassesThePlayerBlocksCoinsAndOtherUnits) {
    PlayerWorld w;
    // Left to right: the player, a solid tile, a coin-like trigger and a unit that is no enemy (as an exit).
    w.open(kGround + ", " + character(-1.4f, -0.6f, 0) + ", " + object("Tile", "Block_1", -1.0f, -0.6f) + ", " +
           object("Coin", "CoinLike", -0.6f, -0.6f) + ", " + object("Exit", "Walker", -0.2f, -0.6f) + ", " +
           object("Shot", "Pulia_player_r", -1.5f, -0.6f));
    // 40 steps at a speed of 3 carry the shot 2 units, from -1.5 to 0.5 and so past the last
    // object at -0.2, and end before its lifetime of 42 steps does.
    w.fx.run(40);
    ASSERT_TRUE(w.alive("Shot"));
    EXPECT_NEAR(w.fx.find("Shot")->position().x, -1.5f + 2.0f, 0.01f);
    EXPECT_FLOAT_EQ(w.field("Character", "Death_timer").get<float>(), 0.0f);
    EXPECT_EQ(w.fx.behaviour<UnitProbe>("Exit")->vragHits, 0);
    EXPECT_EQ(w.fx.behaviour<UnitProbe>("Exit")->characterHits, 0);
}

TEST(ShotHits, EnemyShotsHitThePlayerAndVanishAtOnce) {
    for (const char* templ : {"EnemyShot_l", "Lob_l"}) {
        PlayerWorld w;
        // Switches vibration on, so the hit leaves one entry in the log; a second entry would mean
        // the shot hit twice.
        w.fx.store.set("Vibro", 1);
        w.open(kGround + ", " + character(0, -0.6f, 0) + ", " + object("Shot", templ, 0.3f, -0.6f));
        int frames = 0;
        while (w.alive("Shot") && frames < 40) {
            w.fx.run(1);
            ++frames;
        }
        // Both kinds live longer than 40 steps, so a shot gone before that was ended by the hit
        // and not by its age.
        EXPECT_LT(frames, 40) << templ << " never hit";
        EXPECT_GT(w.field("Character", "Death_timer").get<float>(), 1.5f) << templ;
        EXPECT_EQ(w.fx.session->log().vibrations.size(), 1u) << templ;
    }
}

TEST(ShotHits, AnEnemyShotRestartsTheDyingCountdown) {
    PlayerWorld w;
    w.open(kGround + ", " + character(0, -0.6f, 0));
    w.fx.run(2);
    // Starts the countdown directly, without a shot, so that there is one already running to
    // restart.
    w.fx.behaviour<player::Character>("Character")->ReceveDamage_Character();
    w.fx.run(10);
    ASSERT_LT(w.field("Character", "Death_timer").get<float>(), 1.1f);
    // The shot is placed into the running scene just to the right of the player and carries its
    // template's name, by which it is counted below.
    w.fx.current().instantiate(*w.fx.content.findTemplate("EnemyShot_l"), {0.2f, -0.6f, 0}, 0);
    w.fx.run(3);
    // A countdown only falls by itself, so a value above 1.65 after one below 1.1 shows it was set
    // again.
    EXPECT_GT(w.field("Character", "Death_timer").get<float>(), 1.65f);
    EXPECT_EQ(w.count("EnemyShot_l"), 0);
}

TEST(ShotHits, EnemyShotsPassUnitsThatAreNotThePlayer) {
    for (const char* templ : {"EnemyShot_l", "Lob_l"}) {
        PlayerWorld w;
        w.open(object("Other", "Walker", 0, 0) + ", " + object("Shot", templ, 0.1f, 0));
        // Five steps at a speed of 3 are 0.25 units, which takes the straight shot from 0.1 to
        // -0.15, across the unit's position at 0.
        w.fx.run(5);
        EXPECT_TRUE(w.alive("Shot")) << templ;
        EXPECT_EQ(w.fx.behaviour<UnitProbe>("Other")->characterHits, 0) << templ;
        EXPECT_EQ(w.fx.behaviour<UnitProbe>("Other")->vragHits, 0) << templ;
    }
}

}  // namespace
