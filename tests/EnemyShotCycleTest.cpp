// The enemies' shot cycles, class by class: from a given timer, which frame steps stand, which fire and how
// many bullets, and in which step (and from which draw) the new heading comes.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "EnemyWorld.h"

using testing_support::enemy;
using testing_support::EnemyWorld;
using testing_support::tiles;

namespace {

// Every step's timer value (after the step) that stood, fired, or drew a heading.
struct Trace {
    std::vector<int> standing;
    std::map<int, int> bullets;  // timer value -> bullets copied in that step
    int drawnAt = 1000;          // timer value of the step that left the stand
    int drawnHeading = 0;
    int mostlyRightDraw = 0;  // what the two draws of that step gave: [1, 10) below 4 left, else right
    int evenDraw = 0;         // [1, 3): 2 left, 1 right
    int lastTimer = 0;
    int lastDirection = 0;
};

Trace runCycle(const std::string& templateName, int startTimer, int steps) {
    EnemyWorld w;
    w.open(tiles(12, -2.2f, -0.4f) + ", " + enemy("E", templateName, 0.0f, 0.0f));
    w.fx.run(10);  // landed: both ledge sensors find the floor
    w.set("E", {{"timer_shoot", startTimer}, {"directionInput", 1}});
    Trace trace;
    int before = w.count("ShotL") + w.count("ShotR");
    int previousDirection = 1;
    for (int i = 0; i < steps; ++i) {
        // Draws within one frame agree, so these are the draws the enemy makes in the coming step.
        const int mostlyRight = w.fx.session->engine().random().clockInt(1, 10) < 4 ? -1 : 1;
        const int even = w.fx.session->engine().random().clockInt(1, 3) == 2 ? -1 : 1;
        w.fx.run(1);
        const int t = static_cast<int>(w.number("E", "timer_shoot"));
        const int direction = w.direction("E");
        const int shots = w.count("ShotL") + w.count("ShotR");
        if (direction == 0) trace.standing.push_back(t);
        if (shots > before) trace.bullets[t] = shots - before;
        if (previousDirection == 0 && direction != 0 && trace.drawnAt == 1000) {
            trace.drawnAt = t;
            trace.drawnHeading = direction;
            trace.mostlyRightDraw = mostlyRight;
            trace.evenDraw = even;
        }
        before = shots;
        previousDirection = direction;
        trace.lastTimer = t;
        trace.lastDirection = direction;
    }
    return trace;
}

std::vector<int> countdown(int from, int to) {
    std::vector<int> values;
    for (int t = from; t >= to; --t) values.push_back(t);
    return values;
}

TEST(EnemyShotCycle, StandsFiresAndPicksAHeadingOnItsClassesTimes) {
    enum class Draw { MostlyRight, Even };
    struct Case {
        const char* templateName;
        int startTimer;
        int steps;
        int standFrom, standTo;
        std::map<int, int> bullets;
        Draw draw;
    };
    const Case cases[] = {
        // Three pairs, 12 steps apart, standing from 99 to 50; the heading comes at 49, left in 3 of 9.
        {"Vrag_g", 100, 60, 99, 50, {{88, 2}, {76, 2}, {64, 2}}, Draw::MostlyRight},
        {"Vrag_sinii", 100, 60, 99, 50, {{88, 2}, {76, 2}, {64, 2}}, Draw::MostlyRight},
        {"Vrag_Geltii", 100, 60, 99, 50, {{88, 2}, {76, 2}, {64, 2}}, Draw::MostlyRight},
        // One pair per cycle.
        {"Vrag_Sirenevii", 100, 60, 99, 50, {{88, 2}}, Draw::MostlyRight},
        {"Vrag_fioletovii", 100, 60, 99, 50, {{88, 2}}, Draw::MostlyRight},
        // A short window with one pair at 55; walks again from 39 with even chances.
        {"Vrag_red", 70, 40, 69, 40, {{55, 2}}, Draw::Even},
        // Stands from 149 to 100 without firing; heading at 99.
        {"Vrag_r", 150, 60, 149, 100, {}, Draw::Even},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateName);
        const Trace trace = runCycle(c.templateName, c.startTimer, c.steps);
        EXPECT_EQ(trace.standing, countdown(c.standFrom, c.standTo));
        EXPECT_EQ(trace.bullets, c.bullets);
        EXPECT_EQ(trace.drawnAt, c.standTo - 1);
        EXPECT_EQ(trace.drawnHeading, c.draw == Draw::MostlyRight ? trace.mostlyRightDraw : trace.evenDraw);
    }
}

TEST(EnemyShotCycle, ATimerAtZeroRestartsAt300WithoutFiring) {
    for (const char* kind : {"Vrag_g", "Vrag_Sirenevii", "Vrag_red"}) {
        SCOPED_TRACE(kind);
        const Trace trace = runCycle(kind, 0, 1);
        EXPECT_TRUE(trace.standing.empty());
        EXPECT_TRUE(trace.bullets.empty());
        EXPECT_EQ(trace.lastTimer, 300);
        EXPECT_EQ(trace.lastDirection, 1);
    }
}

TEST(EnemyShotCycle, VragRRestsAtMinusOneUntilALedge) {
    EnemyWorld w;
    w.open(tiles(12, -2.2f, -0.4f) + ", " + enemy("E", "Vrag_r", 0.0f, 0.0f));
    w.fx.run(10);
    w.set("E", {{"timer_shoot", 2}, {"directionInput", -1}});
    w.fx.run(10);
    EXPECT_EQ(w.number("E", "timer_shoot"), -1.0f);
    EXPECT_EQ(w.count("ShotL") + w.count("ShotR"), 0);
    EXPECT_EQ(w.direction("E"), -1);
}

TEST(EnemyShotCycle, LedgeTurnsFireVragRAwayFromTheLedgeAndVragSeriiOverIt) {
    struct Case {
        const char* templateName;
        const char* bullet;  // copied at the turn at the platform's right end
        float side;          // where it is placed: -1 left of the enemy, 1 right
        float timerAfter;    // Vrag_r's cycle restarts
    };
    for (const Case c : {Case{"Vrag_r", "ShotL", -1.0f, 200.0f}, Case{"Vrag_Serii", "ShotR", 1.0f, 0.0f}}) {
        SCOPED_TRACE(c.templateName);
        EnemyWorld w;
        w.open(tiles(5, -0.8f, -0.4f) + ", " + enemy("E", c.templateName, 0.0f, 0.0f));
        w.fx.run(10);
        w.set("E", {{"directionInput", 1}});
        if (c.timerAfter > 0.0f) w.set("E", {{"timer_shoot", 0}});
        const int before = w.count("ShotL") + w.count("ShotR");
        int frames = 0;
        while (w.direction("E") == 1 && frames++ < 100) w.fx.run(1);
        ASSERT_EQ(w.direction("E"), -1);
        EXPECT_EQ(w.count("ShotL") + w.count("ShotR") - before, 1);
        const engine::GameObject* shot = nullptr;
        for (const auto& o : w.fx.current().objects())
            if (o->name() == c.bullet) shot = o.get();  // the latest
        ASSERT_NE(shot, nullptr);
        // Placed in the step of the turn, after that step's walk.
        EXPECT_NEAR(shot->position().x - w.object("E")->position().x, 0.22f * c.side, 1e-4f);
        if (c.timerAfter > 0.0f) {
            EXPECT_EQ(w.number("E", "timer_shoot"), c.timerAfter);
        }
    }
}

TEST(EnemyShotCycle, WithNoGroundVragSeriiFiresBothWaysAndVragROnce) {
    struct Case {
        const char* templateName;
        int left, right;  // bullets of one step
    };
    for (const Case c : {Case{"Vrag_Serii", 1, 1}, Case{"Vrag_r", 1, 0}}) {
        SCOPED_TRACE(c.templateName);
        EnemyWorld w;
        w.open(enemy("E", c.templateName, 0.0f, 3.0f));
        w.fx.run(2);
        w.set("E", {{"directionInput", 1}});
        if (std::string(c.templateName) == "Vrag_r") w.set("E", {{"timer_shoot", 0}});
        const int left = w.count("ShotL"), right = w.count("ShotR");
        w.fx.run(1);
        EXPECT_EQ(w.count("ShotL") - left, c.left);
        EXPECT_EQ(w.count("ShotR") - right, c.right);
        EXPECT_EQ(w.direction("E"), 1);
    }
}

TEST(EnemyShotCycle, StartsFromAClockDrawAndEnemiesPlacedTogetherShareIt) {
    EnemyWorld w;
    w.open(tiles(12, -2.2f, -0.4f) + ", " + enemy("A", "Vrag_g", -1.0f, 0.0f) + ", " +
           enemy("B", "Vrag_red", 1.0f, 0.0f));
    const int draw = w.fx.session->engine().random().clockInt(1, 300);
    w.fx.run(1);
    // The first step has already counted one down.
    EXPECT_EQ(w.number("A", "timer_shoot"), static_cast<float>(draw - 1));
    EXPECT_EQ(w.number("B", "timer_shoot"), static_cast<float>(draw - 1));
}

TEST(EnemyShotCycle, StandingFacesFrontExceptVragRedWhichKeepsItsFlip) {
    for (const char* kind : {"Vrag_g", "Vrag_red"}) {
        SCOPED_TRACE(kind);
        EnemyWorld w;
        w.open(tiles(12, -2.2f, -0.4f) + ", " + enemy("E", kind, 0.0f, 0.0f));
        w.fx.run(10);
        w.set("E", {{"timer_shoot", std::string(kind) == "Vrag_red" ? 75 : 105}, {"directionInput", -1}});
        w.fx.run(3);
        EXPECT_TRUE(w.object("E")->sprite()->flipX());
        w.fx.run(10);
        EXPECT_EQ(w.direction("E"), 0);
        EXPECT_EQ(w.state("E"), 0);
        EXPECT_EQ(w.object("E")->sprite()->flipX(), std::string(kind) == "Vrag_red");
    }
}

}  // namespace
