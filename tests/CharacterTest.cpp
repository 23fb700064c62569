// The player's character on real tiles: standing and the ground check, running and the edge turns, the
// jump up through a floor, dying and the life it costs, contact with enemies, the one-shot gate and sounds.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "PlayerWorld.h"
#include "engine/Collider.h"
#include "player/Character.h"

using testing_support::character;
using testing_support::PlayerWorld;
using testing_support::presser;
using testing_support::tileRow;

namespace {

constexpr float kHalfHeight = 0.17f;  // the character's collider is 0.34 high

engine::GameObject& player(PlayerWorld& w) { return *w.fx.find("Character"); }
player::Character& script(PlayerWorld& w) { return *w.fx.behaviour<player::Character>("Character"); }
float bottom(PlayerWorld& w) { return player(w).position().y - kHalfHeight; }

// A floor of tiles with its top at y = -0.8 and, for the jumps, something 0.8 higher.
const std::string kGround = tileRow("Block_3", 9, -1.0f, -1.6f);

TEST(CharacterGround, StandsOnTilesAndFindsThem) {
    PlayerWorld w;
    w.open(kGround + ", " + character(0, -0.6f, 0));
    w.fx.run(30);
    EXPECT_TRUE(w.field("Character", "IsGrounded").get<bool>());
    EXPECT_NEAR(bottom(w), -0.8f, 0.03f);
    const float restY = player(w).position().y;
    w.fx.run(30);
    EXPECT_FLOAT_EQ(player(w).position().y, restY);
}

TEST(CharacterGround, FindsNothingInTheAir) {
    PlayerWorld w;
    w.open(kGround + ", " + character(0, 1.0f, 0));
    w.fx.run(2);
    EXPECT_FALSE(w.field("Character", "IsGrounded").get<bool>());
}

TEST(CharacterRun, RunsAtItsSpeedOverTheTiles) {
    PlayerWorld w;
    w.open(kGround + ", " + character(-1.2f, -0.6f, 1));
    w.fx.run(10);
    const engine::Vec3 from = player(w).position();
    w.fx.run(60);
    const engine::Vec3 to = player(w).position();
    EXPECT_NEAR(to.x - from.x, 1.2f, 0.01f);
    EXPECT_NEAR(to.y, from.y, 0.005f);
    EXPECT_TRUE(w.field("Character", "IsGrounded").get<bool>());
    EXPECT_FALSE(player(w).sprite()->flipX());
}

TEST(CharacterRun, TurnsAtTheEdgesOfTheLevel) {
    struct Case {
        float startX;
        int direction;
    };
    for (const Case c : {Case{2.6f, 1}, Case{-2.6f, -1}}) {
        PlayerWorld w;
        w.open(R"({"template": "Floor", "position": [0, -1]}, )" + character(c.startX, -0.6f, c.direction));
        float furthest = 0.0f;
        int frames = 0;
        while (w.field("Character", "directionInput").get<int>() == c.direction && frames < 60) {
            w.fx.run(1);
            ++frames;
            furthest = std::max(furthest, player(w).position().x * static_cast<float>(c.direction));
        }
        EXPECT_EQ(w.field("Character", "directionInput").get<int>(), -c.direction) << "from " << c.startX;
        // It turns in the first frame step after passing 2.8, having gone at most one step further.
        EXPECT_GT(furthest, 2.8f);
        EXPECT_LT(furthest, 2.8f + 0.021f);
        w.fx.run(10);
        EXPECT_LT(player(w).position().x * static_cast<float>(c.direction), 2.8f);
        EXPECT_EQ(player(w).sprite()->flipX(), c.direction == 1);
    }
}

TEST(CharacterRun, ReversingFromStandingGoesLeftThenSwaps) {
    PlayerWorld w;
    w.open(kGround + ", " + character(0, -0.6f, 0));
    w.fx.run(5);
    EXPECT_EQ(player(w).animator()->getInteger("State"), 0);
    EXPECT_EQ(w.count("pil_1") + w.count("pil_2"), 0);
    for (int expected : {-1, 1, -1}) {
        script(w).Run();
        EXPECT_EQ(w.field("Character", "directionInput").get<int>(), expected);
    }
}

// From a floor, a jump carries the character up through a one-tile floor 0.8 higher; the collider turns
// solid again in the 15th frame step with the character already above that floor, and it lands on top.
void expectJumpOntoFloorAbove(const std::string& scene, float upperTop) {
    PlayerWorld w;
    w.open(presser(20) + ", " + scene + ", " + character(0, -0.6f, 0));
    w.fx.run(20);
    ASSERT_TRUE(player(w).collider()->isTrigger());
    int solidAfter = 0;
    for (int step = 1; step <= 20 && solidAfter == 0; ++step) {
        w.fx.run(1);
        if (!player(w).collider()->isTrigger()) solidAfter = step;
    }
    // The jump's own frame step counts down first, so the window ends 14 frame steps later.
    EXPECT_EQ(solidAfter, 14);
    EXPECT_GT(bottom(w), upperTop + 0.02f);
    w.fx.run(60);
    EXPECT_NEAR(bottom(w), upperTop, 0.03f);
    EXPECT_TRUE(w.field("Character", "IsGrounded").get<bool>());
    EXPECT_EQ(w.clips("Jump_character"), 1);
}

TEST(CharacterJump, UpThroughAOneTileFloorLandingOnTop) {
    expectJumpOntoFloorAbove(kGround + ", " + tileRow("Block_3", 3, -0.2f, -0.4f), 0.0f);
}

TEST(CharacterJump, PressedAgainWhileRisingThroughTheFloorAboveJumpsOnce) {
    // Inside the tiles he passes through he stands on nothing: otherwise each press would add its impulse
    // to the rise and throw him far above the level.
    PlayerWorld w;
    w.open(presser(20) + ", " + kGround + ", " + tileRow("Block_3", 3, -0.2f, -0.4f) + ", " + character(0, -0.6f, 0));
    w.fx.run(20);
    float highest = bottom(w);
    while (player(w).collider()->isTrigger()) {
        script(w).Jump();
        w.fx.run(1);
        highest = std::max(highest, bottom(w));
    }
    w.fx.run(60);
    EXPECT_EQ(w.clips("Jump_character"), 1);
    EXPECT_LT(highest, 0.6f);
    EXPECT_NEAR(bottom(w), 0.0f, 0.03f);
}

TEST(CharacterJump, FromTheFloorOfACorridorOfFillToTheFloorAbove) {
    // Sides, a row of fill the character stands in, and a closing row of tops above it.
    const std::string corridor = tileRow("Block_4", 1, -0.6f, -1.6f) + ", " + tileRow("Block_6", 7, -0.6f, -1.2f) +
                                 ", " + tileRow("Block_5", 1, -0.6f, 1.6f) + ", " + tileRow("Block_3", 9, -0.2f, -1.6f);
    expectJumpOntoFloorAbove(kGround + ", " + corridor, 0.0f);
}

TEST(CharacterJump, RunningJumpLandsOnTheFloorAbove) {
    PlayerWorld w;
    w.open(presser(20) + ", " + kGround + ", " + tileRow("Block_3", 5, -0.2f, -0.4f) + ", " +
           character(-0.4f, -0.6f, 1));
    w.fx.run(80);
    EXPECT_NEAR(bottom(w), 0.0f, 0.03f);
    EXPECT_FALSE(player(w).collider()->isTrigger());
}

TEST(CharacterJump, NothingHappensOffTheGround) {
    PlayerWorld w;
    w.open(presser(1) + ", " + character(0, 2.0f, 0));
    w.fx.run(3);
    EXPECT_FALSE(player(w).collider()->isTrigger());
    EXPECT_EQ(w.clips("Jump_character"), 0);
    EXPECT_LT(player(w).body()->velocity().y, 0.0f);
}

// Frame steps from the hit until the character's object is gone, with the death state shown meanwhile.
int framesUntilGone(PlayerWorld& w, int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
        w.fx.run(1);
        if (!w.alive("Character")) return frame;
        EXPECT_EQ(player(w).animator()->getInteger("State"), 3) << "dying frame " << frame;
    }
    return -1;
}

TEST(CharacterDeath, ShowsDeathForNineteenFrameStepsAndTakesOneLife) {
    struct Case {
        bool stored;
        int lives;
        int after;
    };
    for (const Case c : {Case{true, 0, -1}, Case{true, 3, 2}, Case{false, 0, -1}, Case{true, INT_MIN, INT_MIN}}) {
        PlayerWorld w;
        if (c.stored) w.fx.store.set("Schet_Live", c.lives);
        w.open(kGround + ", " + character(0, -0.6f, 1));
        w.fx.run(5);
        script(w).ReceveDamage_Character();
        const float x = player(w).position().x;
        w.fx.run(5);
        // Dying, it neither moves nor leaves dust.
        EXPECT_FLOAT_EQ(player(w).position().x, x);
        EXPECT_EQ(framesUntilGone(w, 40), 19 - 5);
        EXPECT_EQ(w.fx.store.get("Schet_Live"), c.after);
    }
}

TEST(CharacterDeath, AHitWhileDyingRestartsTheCountdown) {
    PlayerWorld w;
    w.fx.store.set("Schet_Live", 4);
    w.open(kGround + ", " + character(0, -0.6f, 0));
    w.fx.run(5);
    script(w).ReceveDamage_Character();
    w.fx.run(10);
    ASSERT_TRUE(w.alive("Character"));
    script(w).ReceveDamage_Character();
    EXPECT_EQ(framesUntilGone(w, 40), 19);
    EXPECT_EQ(w.fx.store.get("Schet_Live"), 3);
}

TEST(CharacterDeath, VibratesOnDamageOnlyWhenTheSwitchWasOnAtStart) {
    for (int vibro : {1, 0}) {
        PlayerWorld w;
        w.fx.store.set("Vibro", vibro);
        w.open(kGround + ", " + character(0, -0.6f, 0));
        w.fx.run(2);
        script(w).ReceveDamage_Character();
        EXPECT_EQ(w.fx.session->log().vibrations.size(), vibro == 1 ? 1u : 0u);
        EXPECT_FLOAT_EQ(w.field("Character", "Death_timer").get<float>(), 2.0f);
    }
}

TEST(CharacterDeath, BodyContactWithAnEnemyHoldsTheCountdownUntilItEnds) {
    PlayerWorld w;
    w.open(kGround + ", " + character(0, -0.6f, 1) +
           R"(, {"name": "Enemy", "template": "EnemyBody", "position": [0.45, -0.6]})");
    w.fx.run(15);
    ASSERT_GT(w.field("Character", "Death_timer").get<float>(), 0.0f);
    // The contact lasts: the countdown is set back to 2 in every physics tick, so it never runs out.
    for (int i = 0; i < 60; ++i) {
        w.fx.run(1);
        ASSERT_TRUE(w.alive("Character"));
        EXPECT_GE(w.field("Character", "Death_timer").get<float>(), 1.75f);
    }
    EXPECT_EQ(w.fx.session->log().vibrations.size(), 0u);
    w.fx.current().destroy(*w.fx.find("Enemy"));
    const int frames = framesUntilGone(w, 40);
    EXPECT_GE(frames, 18);
    EXPECT_LE(frames, 20);
}

TEST(CharacterShoot, FiresOneShotAtATimeFromTheMuzzle) {
    PlayerWorld w;
    w.open(presser(5, 1) + ", " + kGround + ", " + character(0, -0.6f, 1));
    w.fx.run(5);
    ASSERT_EQ(w.count("Pulia_player_r"), 1);
    const engine::Vec3 shot = w.fx.find("Pulia_player_r")->position();
    const engine::Vec3 at = player(w).position();
    EXPECT_NEAR(shot.x - at.x, 0.22f, 0.06f);  // the shot has flown one frame step since
    EXPECT_NEAR(shot.y, at.y, 0.01f);
    EXPECT_EQ(w.clips("Attack_character"), 1);
    // A shot is in flight: further taps do nothing until it is gone.
    script(w).Shoot();
    w.fx.run(1);
    EXPECT_EQ(w.count("Pulia_player_r"), 1);
    EXPECT_EQ(player(w).animator()->getInteger("State"), 2);
    w.fx.run(45);
    ASSERT_EQ(w.count("Pulia_player_r"), 0);
    w.fx.run(1);
    script(w).Shoot();
    w.fx.run(1);
    EXPECT_EQ(w.count("Pulia_player_r"), 1);
    EXPECT_EQ(w.clips("Attack_character"), 2);
}

TEST(CharacterShoot, TwoTapsInOneFrameStepBothFire) {
    PlayerWorld w;
    w.open(presser(5, 2) + ", " + kGround + ", " + character(0, -0.6f, -1));
    w.fx.run(5);
    EXPECT_EQ(w.count("Pulia_player_l"), 2);
    EXPECT_EQ(w.clips("Attack_character"), 2);
}

TEST(CharacterShoot, StandingFiresNothing) {
    PlayerWorld w;
    w.open(presser(5, 1) + ", " + kGround + ", " + character(0, -0.6f, 0));
    w.fx.run(6);
    EXPECT_EQ(w.count("Pulia_player_r") + w.count("Pulia_player_l"), 0);
    EXPECT_EQ(w.count("pil_1") + w.count("pil_2"), 0);
    EXPECT_EQ(w.clips("Attack_character"), 0);
}

TEST(CharacterShoot, FourMuzzlePuffsAroundTheShot) {
    PlayerWorld w;
    w.open(kGround + ", " + character(0, 1.0f, -1));
    w.fx.run(1);
    const int before = w.count("pil_1") + w.count("pil_2");
    const engine::Vec3 at = player(w).position();
    script(w).Shoot();
    EXPECT_EQ(w.count("pil_1") + w.count("pil_2") - before, 4);
    int left = 0;
    for (const auto& o : w.fx.current().objects())
        if ((o->name() == "pil_1" || o->name() == "pil_2") && o->position().x < at.x - 0.29f) ++left;
    EXPECT_EQ(left, 4);
}

TEST(CharacterSound, HooksPlayOnlyWithSoundOn) {
    for (int song : {1, 0}) {
        PlayerWorld w;
        w.fx.store.set("Song", song);
        w.open(kGround + ", " + character(0, -0.6f, 0));
        w.fx.run(1);
        script(w).Vrag_Attack();
        script(w).Vrag_Death();
        script(w).Moneta_Coin();
        const int expected = song == 1 ? 1 : 0;
        EXPECT_EQ(w.clips("Attack_Vrag"), expected);
        EXPECT_EQ(w.clips("Death"), expected);
        EXPECT_EQ(w.clips("Coin"), expected);
    }
}

TEST(CharacterSound, FirstStartWritesTheSwitches) {
    PlayerWorld w;
    w.open(character(0, 0, 0));
    w.fx.run(1);
    EXPECT_EQ(w.fx.store.get("Song"), 1);
    EXPECT_EQ(w.fx.store.get("Vibro"), 1);
    EXPECT_EQ(w.field("Character", "IsSong").get<int>(), 1);
}

}  // namespace
