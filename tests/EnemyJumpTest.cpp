// Vrag_gr's jump: set off by walking into another enemy or by its window roll, a trigger collider for 15
// frame steps, back to a solid one with the window over (timer 69); no take-off without ground.

#include <gtest/gtest.h>

#include "EnemyWorld.h"

using testing_support::enemy;
using testing_support::EnemyWorld;
using testing_support::tiles;

namespace {

constexpr float kHalfHeight = 0.17f;  // enemy colliders are 0.34 high

const std::string kFloor = tiles(12, -2.2f, -0.4f);

float bottom(EnemyWorld& w, const std::string& name) { return w.object(name)->position().y - kHalfHeight; }
float top(EnemyWorld& w, const std::string& name) { return w.object(name)->position().y + kHalfHeight; }
bool trigger(EnemyWorld& w) { return w.object("Frog")->collider()->isTrigger(); }
int bullets(EnemyWorld& w) { return w.count("ShotL") + w.count("ShotR"); }

// The frog settled on the floor at x, heading `heading`, its window far off.
void placeFrog(EnemyWorld& w, float x, int heading) {
    w.fx.run(10);
    const engine::Vec3 p = w.object("Frog")->position();
    w.object("Frog")->setPosition({x, p.y, p.z});
    w.set("Frog", {{"timer_shoot", 299}, {"directionInput", heading}});
}

TEST(EnemyJump, HeadingRightIntoAnotherEnemyItJumpsOverIt) {
    EnemyWorld w;
    w.open(kFloor + ", " + enemy("Frog", "Vrag_gr", -0.8f, 0.0f) + ", " + enemy("Other", "Vrag_g", 0.0f, 0.0f));
    placeFrog(w, -0.8f, 1);
    w.set("Other", {{"timer_shoot", 299}, {"directionInput", 0}});
    const float floorY = w.object("Other")->position().y;

    int frames = 0;
    while (!trigger(w) && frames++ < 60) w.fx.run(1);
    ASSERT_TRUE(trigger(w)) << "never reached the other enemy";
    // The step of the contact: the impulse, the trigger collider and the turn.
    EXPECT_EQ(w.number("Frog", "IsJump"), 14.0f);
    EXPECT_EQ(w.direction("Frog"), -1);
    EXPECT_LT(w.object("Other")->position().x - w.object("Frog")->position().x, 0.29f);

    for (int step = 13; step >= 1; --step) {
        w.fx.run(1);
        EXPECT_TRUE(trigger(w)) << step;
        EXPECT_EQ(w.number("Frog", "IsJump"), static_cast<float>(step));
    }
    w.fx.run(1);
    // Fifteen steps after the contact: solid again, the window over (69, counted down once in the same
    // step), and clear above the other enemy.
    EXPECT_FALSE(trigger(w));
    EXPECT_EQ(w.number("Frog", "IsJump"), 0.0f);
    EXPECT_EQ(w.number("Frog", "timer_shoot"), 68.0f);
    EXPECT_GT(bottom(w, "Frog"), top(w, "Other"));

    // In the air the ledge rule heads it right; it comes down beyond the other enemy, on the floor.
    w.fx.run(60);
    EXPECT_GT(w.object("Frog")->position().x - w.object("Other")->position().x, 0.24f);
    EXPECT_NEAR(w.object("Frog")->position().y, floorY, 0.01f);
    EXPECT_FALSE(trigger(w));
    EXPECT_EQ(w.direction("Other"), 0);
}

TEST(EnemyJump, HeadingLeftIntoAnotherEnemyItOnlyTurns) {
    EnemyWorld w;
    w.open(kFloor + ", " + enemy("Frog", "Vrag_gr", 0.8f, 0.0f) + ", " + enemy("Other", "Vrag_g", 0.0f, 0.0f));
    placeFrog(w, 0.8f, -1);
    w.set("Other", {{"timer_shoot", 299}, {"directionInput", 0}});
    const float floorY = w.object("Frog")->position().y;
    int frames = 0;
    while (w.direction("Frog") == -1 && frames++ < 60) w.fx.run(1);
    EXPECT_EQ(w.direction("Frog"), 1);
    w.fx.run(5);
    EXPECT_FALSE(trigger(w));
    EXPECT_EQ(w.number("Frog", "IsJump"), 0.0f);
    EXPECT_NEAR(w.object("Frog")->position().y, floorY, 0.005f);
}

TEST(EnemyJump, InItsWindowItJumpsOrFiresAsItsDrawSays) {
    for (int draw : {1, 2}) {
        SCOPED_TRACE(draw);
        EnemyWorld w;
        w.open(kFloor + ", " + enemy("Frog", "Vrag_gr", 0.0f, 0.0f));
        placeFrog(w, 0.0f, 1);
        ASSERT_TRUE(w.runUntilDraw(1, 3, draw));
        w.set("Frog", {{"timer_shoot", 100}});
        w.fx.run(1);
        EXPECT_NE(w.direction("Frog"), 0);  // it never stops for its window
        if (draw == 1) {
            EXPECT_EQ(bullets(w), 2);
            EXPECT_EQ(w.number("Frog", "timer_shoot"), 69.0f);
            EXPECT_FALSE(trigger(w));
            continue;
        }
        EXPECT_EQ(bullets(w), 0);
        EXPECT_TRUE(trigger(w));
        EXPECT_EQ(w.number("Frog", "IsJump"), 15.0f);
        // No rolls in the air although the timer stays in the window; the landing ends the window.
        for (int i = 0; i < 15; ++i) w.fx.run(1);
        EXPECT_EQ(bullets(w), 0);
        EXPECT_FALSE(trigger(w));
        EXPECT_EQ(w.number("Frog", "timer_shoot"), 68.0f);  // 69, then this step's count
    }
}

TEST(EnemyJump, UnderAOneTileCeilingItComesUpOntoTheRoofNotIntoIt) {
    // The level's corridors: a floor, a ceiling one tile thick, and above it open air or the next ceiling.
    for (bool upperCeiling : {false, true}) {
        SCOPED_TRACE(upperCeiling ? "between two ceilings" : "open above");
        EnemyWorld w;
        w.open(kFloor + ", " + tiles(12, -2.2f, 0.4f) + (upperCeiling ? ", " + tiles(12, -2.2f, 1.2f) : "") + ", " +
               enemy("Frog", "Vrag_gr", 0.0f, 0.0f));
        placeFrog(w, 0.0f, 1);
        ASSERT_TRUE(w.runUntilDraw(1, 3, 2));
        w.set("Frog", {{"timer_shoot", 100}});
        for (int i = 0; i < 16; ++i) w.fx.run(1);
        ASSERT_FALSE(trigger(w));
        // Solid again wholly between the roof's top (0.6) and the next ceiling's bottom (1.0).
        EXPECT_GT(bottom(w, "Frog"), 0.6f);
        EXPECT_LT(top(w, "Frog"), 1.0f);
        w.set("Frog", {{"timer_shoot", 299}});
        w.fx.run(60);
        EXPECT_NEAR(bottom(w, "Frog"), 0.6f, 0.03f);
        EXPECT_TRUE(w.field("Frog", "IsGrounded_right").get<bool>() || w.field("Frog", "IsGrounded_left").get<bool>());
    }
}

TEST(EnemyJump, WithoutGroundTheJumpDoesNotTakeOffAndItRollsAgain) {
    EnemyWorld w;
    w.open(enemy("Frog", "Vrag_gr", 0.0f, 4.0f));
    w.fx.run(1);
    w.set("Frog", {{"timer_shoot", 100}});
    int steps = 0;
    while (bullets(w) == 0 && steps < 29) {
        const int roll = w.fx.session->engine().random().clockInt(1, 3);
        w.fx.run(1);
        ++steps;
        EXPECT_FALSE(trigger(w));
        EXPECT_EQ(w.number("Frog", "IsJump"), 0.0f);
        EXPECT_EQ(bullets(w), roll == 1 ? 2 : 0);
    }
    ASSERT_EQ(bullets(w), 2);
    EXPECT_EQ(w.number("Frog", "timer_shoot"), 69.0f);
}

}  // namespace
