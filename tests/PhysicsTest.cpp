// Contact notices, overlap circles, point ray casts and bodies moved by position.

#include <gtest/gtest.h>

#include "Fixture.h"
#include "Probe.h"

using testing_support::Fixture;
using testing_support::Probe;

namespace {

class Physics : public ::testing::Test {
protected:
    void SetUp() override {
        Probe::log().clear();
        fx.registry.add<Probe>("Probe");
    }
    int countEndingWith(const std::string& suffix) const {
        int n = 0;
        for (const auto& e : Probe::log()) n += e.ends_with(suffix);
        return n;
    }
    Fixture fx;
};

TEST_F(Physics, TriggerContactBeginsOncePerOverlapOnBothObjects) {
    // A box falls through a static trigger band, rests on the floor below, then is lifted out and dropped again.
    fx.scene(R"({"name": "S", "objects": [
        {"name": "Band", "position": [0, 1], "collider": {"size": [2, 0.4], "trigger": true},
         "behaviours": [{"class": "Probe"}]},
        {"name": "Floor", "position": [0, -1], "collider": {"size": [4, 0.4]}},
        {"name": "Box", "position": [0, 2], "collider": {"size": [0.3, 0.3]}, "body": {"type": "dynamic"},
         "behaviours": [{"class": "Probe"}]}]})");
    fx.start("S");
    fx.run(120);
    EXPECT_EQ(countEndingWith(":Box:trigger Band"), 1);
    EXPECT_EQ(countEndingWith(":Band:trigger Box"), 1);
    EXPECT_NEAR(fx.find("Box")->position().y, -0.65f, 0.02f);  // resting on the floor's top at -0.8

    fx.find("Box")->setPosition({0.0f, 2.0f, 0.0f});
    fx.run(120);
    EXPECT_EQ(countEndingWith(":Box:trigger Band"), 2);
}

TEST_F(Physics, ATriggerTouchIsHeardWhicheverSideListens) {
    // The band and the box falling through it, each with or without a behaviour that hears trigger touches.
    struct Case {
        bool bandListens, boxListens;
    };
    for (const Case c : {Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << "band " << c.bandListens << ", box " << c.boxListens);
        Probe::log().clear();
        const std::string name = "S" + std::to_string(c.bandListens) + std::to_string(c.boxListens);
        auto listener = [](bool listens) { return listens ? R"(, "behaviours": [{"class": "Probe"}])" : ""; };
        fx.scene(R"({"name": ")" + name + R"(", "objects": [
            {"name": "Band", "position": [0, 1], "collider": {"size": [2, 0.4], "trigger": true})" +
                 listener(c.bandListens) + R"(},
            {"name": "Floor", "position": [0, -1], "collider": {"size": [4, 0.4]}},
            {"name": "Box", "position": [0, 2], "collider": {"size": [0.3, 0.3]}, "body": {"type": "dynamic"})" +
                 listener(c.boxListens) + "}]}");
        fx.start(name);
        fx.run(120);
        EXPECT_EQ(countEndingWith(":Box:trigger Band"), c.boxListens ? 1 : 0);
        EXPECT_EQ(countEndingWith(":Band:trigger Box"), c.bandListens ? 1 : 0);
        EXPECT_NEAR(fx.find("Box")->position().y, -0.65f, 0.02f);
    }
}

TEST_F(Physics, AColliderTurnedSolidStopsOnWhatItWasFallingPastAsATrigger) {
    // A box with no behaviours falls as a trigger toward the floor and turns solid just above it, once
    // the two are close enough for the physics to have paired them: made a trigger, or solid made a trigger
    // for a while (as the hero is while he jumps up through a ledge).
    for (const bool madeATrigger : {true, false}) {
        SCOPED_TRACE(madeATrigger ? "made a trigger" : "a trigger for a while");
        const std::string name = madeATrigger ? "Made" : "ForAWhile";
        fx.scene(R"({"name": ")" + name + R"(", "objects": [
            {"name": "Floor", "position": [0, -1], "collider": {"size": [4, 0.4]}},
            {"name": "Box", "position": [0, 2], "collider": {"size": [0.3, 0.3], "trigger": )" +
                 (madeATrigger ? "true" : "false") + R"(}, "body": {"type": "dynamic"}}]})");
        fx.start(name);
        engine::Collider& box = *fx.find("Box")->collider();
        box.setTrigger(true);
        while (fx.find("Box")->position().y > -0.5f) fx.run(1);  // its bottom 0.15 above the floor's top
        box.setTrigger(false);
        fx.run(60);
        EXPECT_NEAR(fx.find("Box")->position().y, -0.65f, 0.02f);
    }
}

TEST_F(Physics, CollisionPersistsEveryTickWhileTouchingAndNeverWithTriggers) {
    fx.scene(R"({"name": "S", "objects": [
        {"name": "Floor", "position": [0, 0], "collider": {"size": [4, 0.4]}, "behaviours": [{"class": "Probe"}]},
        {"name": "Box", "position": [0, 0.36], "collider": {"size": [0.3, 0.3]}, "body": {"type": "dynamic"},
         "behaviours": [{"class": "Probe"}]},
        {"name": "Ghost", "position": [1, 0.36], "collider": {"size": [0.3, 0.3], "trigger": true},
         "body": {"type": "dynamic"}, "behaviours": [{"class": "Probe"}]}]})");
    fx.start("S");
    fx.run(30);  // settle
    Probe::log().clear();
    fx.run(60);  // 50 ticks
    EXPECT_EQ(countEndingWith(":Box:stay Floor"), 50);
    EXPECT_EQ(countEndingWith(":Floor:stay Box"), 50);
    EXPECT_EQ(countEndingWith("stay Ghost"), 0);
    EXPECT_EQ(countEndingWith(":Ghost:stay Floor"), 0);
}

TEST_F(Physics, OverlapCircleCountsOwnColliderAndTriggersButNotDisabledOrInactive) {
    fx.scene(R"({"name": "S", "objects": [
        {"name": "Self", "position": [0, 0], "collider": {"size": [0.3, 0.36]}, "body": {"type": "dynamic", "gravity_scale": 0}},
        {"name": "Trigger", "position": [0.25, 0], "collider": {"size": [0.2, 0.2], "trigger": true}},
        {"name": "Off", "position": [-0.25, 0], "collider": {"size": [0.2, 0.2], "enabled": false}},
        {"name": "Away", "position": [2, 0], "collider": {"size": [0.2, 0.2]}},
        {"name": "Sleeping", "position": [0, 0.2], "active": false, "collider": {"size": [0.2, 0.2]}},
        {"name": "Button", "position": [0, -0.2], "collider": {"size": [0.2, 0.2], "ui": true}}]})");
    fx.start("S");
    auto names = [&](engine::Vec2 at, float r) {
        std::vector<std::string> out;
        for (engine::Collider* c : fx.current().overlapCircle(at, r)) out.push_back(c->gameObject().name());
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(names({0, 0}, 0.2f), (std::vector<std::string>{"Self", "Trigger"}));
    EXPECT_EQ(names({0, 0}, 0.01f), (std::vector<std::string>{"Self"}));
    fx.find("Off")->collider()->setEnabled(true);
    EXPECT_EQ(names({0, 0}, 0.2f), (std::vector<std::string>{"Off", "Self", "Trigger"}));
    fx.find("Trigger")->setActive(false);
    fx.find("Sleeping")->setActive(true);
    EXPECT_EQ(names({0, 0}, 0.2f), (std::vector<std::string>{"Off", "Self", "Sleeping"}));
    fx.current().destroy(*fx.find("Self"));
    EXPECT_EQ(names({0, 0}, 0.2f), (std::vector<std::string>{"Off", "Sleeping"}));
}

TEST_F(Physics, OverlapCircleReachesEachBoxsSkinExactlyAndCountsLikeTheList) {
    // Boxes 0.4 wide; Box2D gives each polygon a skin of 0.01, which an overlap reaches. Tilted is turned
    // 45 degrees, its corner 0.2828 from its centre; Twin lies on Plain and Hidden on both, switched off.
    fx.scene(R"({"name": "S", "objects": [
        {"name": "Plain", "position": [0, 0], "collider": {"size": [0.4, 0.4]}},
        {"name": "Twin", "position": [0, 0], "collider": {"size": [0.4, 0.4]}},
        {"name": "Hidden", "position": [0, 0], "active": false, "collider": {"size": [0.4, 0.4]}},
        {"name": "Tilted", "position": [2, 0], "rotation": 45, "collider": {"size": [0.4, 0.4]}}]})");
    fx.start("S");
    struct Case {
        engine::Vec2 at;
        size_t overlaps;
    };
    const Case cases[] = {
        {{0.305f, 0.0f}, 2},                         // 0.005 inside the skin of the side
        {{0.315f, 0.0f}, 0},                         // 0.005 beyond it
        {{0.3095f, 0.0f}, 2},                        // within a hair of the skin's edge, either side
        {{0.3105f, 0.0f}, 0}, {{0.27f, 0.27f}, 2},   // 0.099 from the corner
        {{0.28f, 0.28f}, 0},                         // 0.113 from the corner, though inside the box around box and skin
        {{2.388f, 0.0f}, 1},                         // 0.005 inside the tilted box's skin at its corner
        {{2.40f, 0.0f}, 0},   {{2.3925f, 0.0f}, 1},  // within a hair of that corner's skin, either side
        {{2.3935f, 0.0f}, 0}, {{2.35f, 0.15f}, 0},   // 0.154 from a side, within reach of the box around it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
        EXPECT_EQ(fx.current().overlapCircle(c.at, 0.1f).size(), c.overlaps);
        for (size_t count = 0; count <= 2; ++count)
            EXPECT_EQ(fx.current().overlapsMoreThan(c.at, 0.1f, count), c.overlaps > count) << count;
    }
}

TEST_F(Physics, TheStaticGridAnswersAsTheWholeWorldDoesWhereverTheStaticBodiesGo) {
    // Tiles in a row, a tilted one, a floor over many cells, a static trigger, a switched-off tile, an
    // inactive one, and moving solid bodies that the static answer must leave out.
    fx.scene(R"({"name": "S", "objects": [
        {"name": "A", "position": [-0.4, 0], "collider": {"size": [0.4, 0.4]}},
        {"name": "B", "position": [0, 0], "collider": {"size": [0.4, 0.4]}},
        {"name": "C", "position": [0.4, 0], "collider": {"size": [0.4, 0.4]}, "body": {"type": "static"}},
        {"name": "Tilted", "position": [1.3, 0.5], "rotation": 30, "collider": {"size": [0.4, 0.4]}},
        {"name": "Floor", "position": [0, -1.5], "collider": {"size": [8, 0.4]}},
        {"name": "Trigger", "position": [-1.2, 0.4], "collider": {"size": [0.4, 0.4], "trigger": true}},
        {"name": "Off", "position": [-0.8, 0.8], "collider": {"size": [0.4, 0.4], "enabled": false}},
        {"name": "Asleep", "position": [0.8, 0.8], "active": false, "collider": {"size": [0.4, 0.4]}},
        {"name": "Mover", "position": [-1.6, -0.6], "collider": {"size": [0.3, 0.3]}, "body": {"type": "dynamic", "gravity_scale": 0}},
        {"name": "Slider", "position": [1.6, -0.6], "collider": {"size": [0.3, 0.3]}, "body": {"type": "kinematic"}}]})");
    fx.start("S");
    engine::Scene& scene = fx.current();
    // The answer from the whole world: a solid collider of a static body among all that overlap.
    auto fromTheWorld = [&](engine::Vec2 at, float r) {
        for (engine::Collider* c : scene.overlapCircle(at, r)) {
            engine::RigidBody* body = c->gameObject().body();
            if (!c->isTrigger() && (!body || body->type() == engine::BodyType::Static)) return true;
        }
        return false;
    };
    int found = 0;
    auto compareEverywhere = [&](const std::string& stage) {
        for (float r : {0.01f, 0.001f, 0.2f})
            for (float x = -2.0f; x <= 2.0f; x += 0.0137f)
                for (float y = -2.0f; y <= 1.4f; y += 0.0173f) {
                    const bool expected = fromTheWorld({x, y}, r);
                    found += expected;
                    ASSERT_EQ(scene.overlapsStaticSolid({x, y}, r, nullptr), expected)
                        << stage << ": at (" << x << ", " << y << ") radius " << r;
                }
    };
    compareEverywhere("as built");
    // Moved a little (it keeps its box in the tree), moved far, switched, woken, turned solid, removed.
    fx.find("B")->setPosition({0.05f, 0.03f, 0.0f});
    fx.find("C")->setPosition({0.4f, 1.2f, 0.0f});
    fx.find("Tilted")->setRotation(-10.0f);
    fx.find("Off")->collider()->setEnabled(true);
    fx.find("Asleep")->setActive(true);
    fx.find("A")->setActive(false);
    fx.find("Trigger")->collider()->setTrigger(false);
    scene.destroy(*fx.find("Floor"));
    fx.run(3);
    compareEverywhere("changed");
    EXPECT_GT(found, 1000);  // the sweeps did meet the tiles
    // Leaving one collider out.
    EXPECT_TRUE(scene.overlapsStaticSolid({0.4f, 1.2f}, 0.01f, nullptr));
    EXPECT_FALSE(scene.overlapsStaticSolid({0.4f, 1.2f}, 0.01f, fx.find("C")->collider()));
}

TEST_F(Physics, PointRayCastPicksTheColliderDrawnOnTop) {
    fx.scene(R"({"name": "S", "objects": [
        {"name": "Back", "position": [0, 0], "sprite": {"name": "panel_pause", "layer": 60}, "collider": {"size": [3, 3], "ui": true}},
        {"name": "Low", "position": [0, 0], "sprite": {"name": "btn_play", "layer": 61, "order": 0}, "collider": {"size": [1, 1], "ui": true}},
        {"name": "High", "position": [0.3, 0], "sprite": {"name": "btn_menu", "layer": 61, "order": 2}, "collider": {"size": [1, 1], "ui": true}},
        {"name": "Tie", "position": [0.3, 0], "sprite": {"name": "btn_menu", "layer": 61, "order": 2}, "collider": {"size": [1, 1], "ui": true}},
        {"name": "World", "position": [0, 0], "collider": {"size": [5, 5]}}]})");
    fx.start("S");
    auto hit = [&](engine::Vec2 p) {
        const engine::RaycastHit h = fx.current().raycastPoint(p);
        return h ? h.collider->gameObject().name() : std::string("none");
    };
    EXPECT_EQ(hit({0.2f, 0.0f}), "High");  // higher order wins; of two equals the earliest created
    EXPECT_EQ(hit({-0.4f, 0.0f}), "Low");
    EXPECT_EQ(hit({1.4f, 1.4f}), "Back");
    EXPECT_EQ(hit({2.4f, 2.4f}), "World");
    EXPECT_EQ(hit({3.0f, 3.0f}), "none");
    fx.find("High")->setActive(false);
    EXPECT_EQ(hit({0.6f, 0.0f}), "Tie");
}

TEST_F(Physics, SettingThePositionCarriesTheBodyAndItsContacts) {
    fx.scene(R"({"name": "S", "objects": [
        {"name": "Gate", "position": [2, 0], "collider": {"size": [0.4, 0.4], "trigger": true}, "behaviours": [{"class": "Probe"}]},
        {"name": "Walker", "position": [0, 0], "collider": {"size": [0.3, 0.3]}, "body": {"type": "dynamic", "gravity_scale": 0},
         "behaviours": [{"class": "Probe"}]}]})");
    fx.start("S");
    fx.run(10);
    engine::GameObject* walker = fx.find("Walker");
    for (int i = 0; i < 40 && countEndingWith(":Walker:trigger Gate") == 0; ++i) {
        walker->setPosition({walker->position().x + 0.1f, 0.0f, 0.0f});
        fx.run(1);
    }
    EXPECT_EQ(countEndingWith(":Walker:trigger Gate"), 1);
    EXPECT_NEAR(walker->position().x, 1.75f, 0.11f);  // the body went along: the contact began on arrival
}

TEST_F(Physics, ImpulseAndGravityScaleMoveTheObject) {
    fx.scene(R"({"name": "S", "objects": [
        {"name": "Ball", "position": [0, 0], "collider": {"size": [0.2, 0.2]}, "body": {"type": "dynamic", "density": 25}},
        {"name": "Float", "position": [1, 0], "collider": {"size": [0.2, 0.2]}, "body": {"type": "dynamic", "gravity_scale": 0}}]})");
    fx.start("S");
    engine::RigidBody* ball = fx.find("Ball")->body();
    EXPECT_NEAR(ball->mass(), 1.0f, 1e-4f);
    ball->addImpulse({0.0f, 4.0f});
    EXPECT_NEAR(ball->velocity().y, 4.0f, 1e-4f);
    fx.run(60);
    EXPECT_LT(fx.find("Ball")->position().y, 0.0f);  // 4 up, then gravity takes it below its start within 1 s
    EXPECT_FLOAT_EQ(fx.find("Float")->position().y, 0.0f);
}

}  // namespace
