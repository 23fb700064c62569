// Enemies on the level's tiles: the ledge sensors on a platform, the turns at its ends and with no ground at
// all, contact with each other, the patrol bounds and the fall limit.

#include <gtest/gtest.h>

#include <algorithm>

#include "EnemyWorld.h"

using testing_support::enemy;
using testing_support::EnemyKind;
using testing_support::enemyKinds;
using testing_support::EnemyWorld;
using testing_support::tiles;

namespace {

// Five tiles with cell points x = -0.8 .. 0.8 at y = -0.4: the platform's top is at y = -0.2, its ends at
// x = -1.0 and 1.0; an enemy's cell point above it is y = 0.
const std::string kPlatform = tiles(5, -0.8f, -0.4f);

// Keeps the shot cycle out of the way for the length of a test.
nlohmann::json walkingOnly(const EnemyKind& kind) {
    if (!kind.shotCycle) return nlohmann::json::object();
    if (kind.className == "Vrag_r") return {{"timer_shoot", 0}};  // rests at -1: no stand
    return {{"timer_shoot", 299}};
}

TEST(EnemyPatrol, EveryKindStandsOnTheTilesAndFindsThemUnderBothCorners) {
    for (const auto& kind : enemyKinds()) {
        SCOPED_TRACE(kind.templateName);
        EnemyWorld w;
        w.open(kPlatform + ", " +
               enemy("E", kind.templateName, 0.0f, 0.0f, kind.className, R"({"directionInput": 0})"));
        w.fx.run(20);
        EXPECT_TRUE(w.field("E", "IsGrounded_right").get<bool>());
        EXPECT_TRUE(w.field("E", "IsGrounded_left").get<bool>());
        // Resting on the tops: the collider's bottom (0.17 below the centre) just above y = -0.2.
        EXPECT_NEAR(w.object("E")->position().y - 0.17f, -0.2f, 0.025f);
    }
}

TEST(EnemyPatrol, EveryKindTurnsAtBothEndsOfThePlatformWithoutFalling) {
    for (const auto& kind : enemyKinds()) {
        SCOPED_TRACE(kind.templateName);
        EnemyWorld w;
        w.open(kPlatform + ", " + enemy("E", kind.templateName, 0.0f, 0.0f));
        w.fx.run(10);
        w.set("E", walkingOnly(kind));
        w.set("E", {{"directionInput", 1}});
        float rightmost = 0.0f, leftmost = 0.0f, lowest = 1.0f;
        int turns = 0;
        int previous = 1;
        for (int i = 0; i < 300; ++i) {
            w.fx.run(1);
            const engine::Vec3 p = w.object("E")->position();
            rightmost = std::max(rightmost, p.x);
            leftmost = std::min(leftmost, p.x);
            lowest = std::min(lowest, p.y);
            turns += w.direction("E") != previous;
            previous = w.direction("E");
        }
        // A corner sensor loses the tile once the centre is 0.1 short of the end (its radius and the
        // shapes' skins); the sensors run in the physics ticks, so the last steps outward follow.
        EXPECT_GT(rightmost, 0.86f);
        EXPECT_LT(rightmost, 0.97f);
        EXPECT_LT(leftmost, -0.86f);
        EXPECT_GT(leftmost, -0.97f);
        EXPECT_GE(turns, 2);
        EXPECT_GT(lowest, -0.03f);
    }
}

TEST(EnemyPatrol, ATriggerBeyondALedgeIsNoGround) {
    // Raindrops, leaves and shots are triggers; one lying under a corner sensor past the platform's end
    // must not walk the enemy off it. A strip of trigger on each side, at the height of the tops.
    const std::string strips =
        R"({"name": "Drops_right", "position": [1.3, -0.2], "collider": {"size": [0.6, 0.1], "trigger": true}, "body": {"type": "static"}},
           {"name": "Drops_left", "position": [-1.3, -0.2], "collider": {"size": [0.6, 0.1], "trigger": true}, "body": {"type": "static"}})";
    for (const auto& kind : enemyKinds()) {
        SCOPED_TRACE(kind.templateName);
        EnemyWorld w;
        w.open(kPlatform + ", " + strips + ", " + enemy("E", kind.templateName, 0.0f, 0.0f));
        w.fx.run(10);
        w.set("E", walkingOnly(kind));
        w.set("E", {{"directionInput", 1}});
        float rightmost = 0.0f, leftmost = 0.0f, lowest = 1.0f;
        for (int i = 0; i < 300; ++i) {
            w.fx.run(1);
            ASSERT_NE(w.object("E"), nullptr) << "fell off and was replaced, frame " << i;
            const engine::Vec3 p = w.object("E")->position();
            rightmost = std::max(rightmost, p.x);
            leftmost = std::min(leftmost, p.x);
            lowest = std::min(lowest, p.y);
        }
        // It turns where it would without the strips.
        EXPECT_LT(rightmost, 0.97f);
        EXPECT_GT(leftmost, -0.97f);
        EXPECT_LT(leftmost, -0.86f);
        EXPECT_GT(lowest, -0.03f);
    }
}

TEST(EnemyPatrol, TheTurnAtALedgeComesAfterThatStepsWalkAndItsDustIsALeftWalkers) {
    EnemyWorld w;
    w.open(kPlatform + ", " + enemy("E", "Vrag_g", 0.8f, 0.0f));
    w.fx.run(10);
    w.set("E", {{"timer_shoot", 299}, {"directionInput", 1}});
    float before = w.object("E")->position().x;
    std::size_t objectsBefore = w.fx.current().objects().size();
    while (w.direction("E") == 1 && w.fx.session->engine().frame() < 100) {
        before = w.object("E")->position().x;
        objectsBefore = w.fx.current().objects().size();
        w.fx.run(1);
    }
    ASSERT_EQ(w.direction("E"), -1);
    // The step that turned still walked right and showed the walk to the right.
    EXPECT_GT(w.object("E")->position().x, before);
    EXPECT_FALSE(w.object("E")->sprite()->flipX());
    // Its dust, if any, lay on the right, behind a left walker.
    const auto& objects = w.fx.current().objects();
    for (std::size_t i = objectsBefore; i < objects.size(); ++i) {
        EXPECT_TRUE(objects[i]->name() == "Puff1" || objects[i]->name() == "Puff2");
        EXPECT_GT(objects[i]->position().x, w.object("E")->position().x);
    }
    const float turnedAt = w.object("E")->position().x;
    w.fx.run(1);
    EXPECT_LT(w.object("E")->position().x, turnedAt);
    EXPECT_TRUE(w.object("E")->sprite()->flipX());
}

TEST(EnemyPatrol, WithNoGroundUnderEitherCornerItEndsUpHeadingRight) {
    for (int start : {-1, 1}) {
        EnemyWorld w;
        w.open(enemy("E", "Vrag_g", 0.0f, 3.0f, "Vrag_g", nlohmann::json{{"directionInput", start}}.dump()));
        w.fx.run(1);
        w.set("E", {{"timer_shoot", 299}});
        for (int i = 0; i < 5; ++i) {
            w.fx.run(1);
            EXPECT_EQ(w.direction("E"), 1) << "from " << start;
        }
    }
}

TEST(EnemyPatrol, TwoWalkersReverseOnContact) {
    EnemyWorld w;
    w.open(tiles(12, -2.2f, -0.4f) + ", " + enemy("A", "Vrag_g", -0.6f, 0.0f) + ", " +
           enemy("B", "Vrag_red", 0.6f, 0.0f));
    w.fx.run(5);
    w.set("A", {{"timer_shoot", 299}, {"directionInput", 1}});
    w.set("B", {{"timer_shoot", 299}, {"directionInput", -1}});
    float closest = 10.0f;
    for (int i = 0; i < 40; ++i) {
        w.fx.run(1);
        closest = std::min(closest, w.object("B")->position().x - w.object("A")->position().x);
    }
    EXPECT_EQ(w.direction("A"), -1);
    EXPECT_EQ(w.direction("B"), 1);
    // They met (the colliders are 0.24 wide) and did not pass through each other.
    EXPECT_LT(closest, 0.26f);
    EXPECT_GT(closest, 0.18f);
    EXPECT_GT(w.object("B")->position().x - w.object("A")->position().x, 0.5f);
}

TEST(EnemyPatrol, AStandingEnemyTouchedByAWalkerKeepsStanding) {
    EnemyWorld w;
    w.open(tiles(12, -2.2f, -0.4f) + ", " + enemy("Walker", "Vrag_g", -0.6f, 0.0f) + ", " +
           enemy("Stander", "Vrag_sinii", 0.0f, 0.0f));
    w.fx.run(5);
    w.set("Walker", {{"timer_shoot", 299}, {"directionInput", 1}});
    w.set("Stander", {{"timer_shoot", 299}, {"directionInput", 0}});
    w.fx.run(40);
    EXPECT_EQ(w.direction("Walker"), -1);
    EXPECT_EQ(w.direction("Stander"), 0);
}

TEST(EnemyPatrol, VragSeriiTouchedWhileStandingStartsWalkingRight) {
    EnemyWorld w;
    w.open(tiles(12, -2.2f, -0.4f) + ", " + enemy("Walker", "Vrag_g", -0.6f, 0.0f) + ", " +
           enemy("Golem", "Vrag_Serii", 0.0f, 0.0f));
    w.fx.run(5);
    w.set("Walker", {{"timer_shoot", 299}, {"directionInput", 1}});
    w.set("Golem", {{"directionInput", 0}});
    w.fx.run(3);
    EXPECT_EQ(w.direction("Golem"), 0);
    w.fx.run(30);
    EXPECT_EQ(w.direction("Walker"), -1);
    EXPECT_EQ(w.direction("Golem"), 1);
}

TEST(EnemyPatrol, PatrolBoundsSendItBackBeforeItWalks) {
    struct Case {
        float x;
        int heading;
        int expected;
    };
    for (const Case c : {Case{-2.8f, -1, 1}, Case{2.8f, 1, -1}}) {
        EnemyWorld w;
        // On a platform around the point, so that the ledges do not interfere.
        w.open(tiles(3, c.x - 0.4f, -0.4f) + ", " + enemy("E", "Vrag_g", c.x, 0.0f));
        w.fx.run(10);
        const engine::Vec3 settled = w.object("E")->position();
        w.object("E")->setPosition({c.x, settled.y, settled.z});
        w.set("E", {{"timer_shoot", 299}, {"directionInput", c.heading}});
        const float from = c.x;
        w.fx.run(1);
        EXPECT_EQ(w.direction("E"), c.expected) << "at " << c.x;
        EXPECT_GT((w.object("E")->position().x - from) * static_cast<float>(c.expected), 0.0f) << "at " << c.x;
    }
}

TEST(EnemyPatrol, BelowTheFallLimitItIsReplacedAtTheTopOfTheLevel) {
    EnemyWorld w;
    w.open(enemy("E", "Vrag_g", 1.0f, -6.5f));
    int frames = 0;
    while (w.object("E") && frames < 120) {
        w.fx.run(1);
        ++frames;
    }
    ASSERT_EQ(w.object("E"), nullptr);
    ASSERT_EQ(w.count("Vrag_g"), 1);
    engine::GameObject* copy = w.fx.current().find("Vrag_g");
    EXPECT_EQ(copy->tag(), "Vrag");
    EXPECT_NEAR(copy->position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(copy->position().y, 8.0f, 0.1f);
    // A replacement, not a death: no coin, no burst, no death sound.
    EXPECT_EQ(w.count("Coin"), 0);
    EXPECT_EQ(w.count("Bit"), 0);
    EXPECT_EQ(w.clips("Death"), 0);
}

}  // namespace
