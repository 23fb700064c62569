// Fair play on the real level scenes: enemies that start on the ground keep heading left and hold their
// fire, a shot in mid-air is no ground to jump off, leaves that drop out of the view go, and one death
// shows one advert.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/GameBehaviours.h"
#include "engine/BehaviourRegistry.h"
#include "engine/Content.h"
#include "engine/FieldDumper.h"
#include "engine/HeadlessSession.h"
#include "engine/MemorySettingsStore.h"
#include "engine/Scene.h"

namespace {

const engine::BehaviourRegistry& registry() {
    static const engine::BehaviourRegistry game = [] {
        engine::BehaviourRegistry r;
        app::registerGameBehaviours(r);
        return r;
    }();
    return game;
}

const engine::Content& content() {
    static const engine::Content loaded = engine::Content::loadDirectory(HOPSHOT_CONTENT_DIR, registry());
    return loaded;
}

/// One level scene from a fresh store, headless.
struct Level {
    /// `deaths`: the stored death count to start from.
    explicit Level(const std::string& scene, int deaths = 0) {
        store.set("Smerti_schet", deaths);
        session = std::make_unique<engine::HeadlessSession>(content(), registry(), store, engine::HeadlessConfig{});
        session->start(scene);
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) session->runFrame();
    }
    engine::Scene& scene() { return session->scene(); }
    engine::GameObject& hero() { return *scene().find("Character"); }
    /// A field of the object's first behaviour, as the state dump shows it.
    static nlohmann::json field(engine::GameObject& object, const std::string& name) {
        engine::FieldDumper dumper(object.scene());
        object.behaviours().front()->fields(dumper);
        return dumper.result[name];
    }
    int clips(const std::string& clip) const {
        return static_cast<int>(std::count_if(session->log().clips.begin(), session->log().clips.end(),
                                              [&](const auto& c) { return c.clip == clip; }));
    }

    engine::MemorySettingsStore store;
    std::unique_ptr<engine::HeadlessSession> session;
};

TEST(FairPlay, EnemiesOnTheGroundAtTheStartKeepHeadingLeftAndHoldTheirFire) {
    // Level 29's six enemies each fire when they turn at a ledge; the first frame step must not take the
    // ground they were built on for one.
    Level level("Level_29");
    for (int frame = 1; frame <= 30; ++frame) {
        level.run(1);
        const auto enemies = level.scene().findAllWithTag("Vrag");
        ASSERT_EQ(enemies.size(), 6u);
        for (engine::GameObject* enemy : enemies)
            ASSERT_EQ(Level::field(*enemy, "directionInput"), -1)
                << "frame " << frame << " at x " << enemy->position().x;
    }
    EXPECT_EQ(level.clips("Attack_Vrag"), 0);
    EXPECT_EQ(Level::field(level.hero(), "Death_timer"), 0.0f);
}

TEST(FairPlay, AShotFiredInMidAirIsNoGroundToJumpOffAgain) {
    // Level 1's hero runs right along a floor at the start.
    Level level("Level_1");
    level.run(10);
    ASSERT_TRUE(Level::field(level.hero(), "IsGrounded").get<bool>());
    const float floorY = level.hero().position().y;
    level.session->tap("But_Jump");
    level.run(20);  // his collider is solid again after 15 frame steps; he is still rising or near the top
    ASSERT_GT(level.hero().position().y, floorY + 0.3f);
    level.session->tap("But_Attack");
    level.run(1);
    ASSERT_EQ(level.scene().findAllWithTag("Pulia").size(), 1u);
    // Jump pressed in each of the next frames, while the shot flies off beside him (not every frame has
    // a physics tick, so one press alone might miss the moment it is in reach).
    float highest = level.hero().position().y;
    for (int frame = 0; frame < 60; ++frame) {
        if (frame < 4) level.session->tap("But_Jump");
        level.run(1);
        highest = std::max(highest, level.hero().position().y);
    }
    // One jump lifts him about 0.9 units; a second one off the shot would have taken him far higher.
    EXPECT_LT(highest - floorY, 1.0f) << "floor " << floorY << " peak " << highest;
    EXPECT_EQ(level.clips("Jump_character"), 1);
}

TEST(FairPlay, ALeafBelowTheViewGoesAndFreesItsTreesPlace) {
    // Level 3's three trees share one cap of 25 leaves.
    Level level("Level_3");
    level.run(1);
    const engine::Camera& camera = level.scene().camera();
    const float bottom = camera.screenToWorld({0.0f, static_cast<float>(camera.viewportHeight())}).y;
    ASSERT_FLOAT_EQ(bottom, camera.center().y - camera.height() / 2.0f);  // the headless view has no bars
    const engine::ObjectDef& leaf = *content().findTemplate("List_1");
    std::vector<engine::ObjectRef> below;
    for (int i = 0; i < 26; ++i)
        below.push_back(
            engine::Scene::ref(level.scene().instantiate(leaf, {-2.0f + 0.15f * i, bottom - 0.3f, 0.0f}, 0.0f)));
    const engine::ObjectRef onTheEdge =
        engine::Scene::ref(level.scene().instantiate(leaf, {0.0f, bottom - 0.02f, 0.0f}, 0.0f));
    level.run(2);
    EXPECT_EQ(
        std::count_if(below.begin(), below.end(), [&](engine::ObjectRef r) { return level.scene().get(r) != nullptr; }),
        0);
    // Half of it still shows at the bottom edge: it stays.
    EXPECT_NE(level.scene().get(onTheEdge), nullptr);
    // The trees are under their cap again and go on dropping leaves.
    const size_t before = level.scene().findAllWithTag("List").size();
    level.run(300);
    EXPECT_GT(level.scene().findAllWithTag("List").size(), before + 3);
}

TEST(FairPlay, TheSeventhDeathShowsOneAdvert) {
    // On level 1 a player who does nothing runs into an enemy; six deaths are already counted.
    Level level("Level_1", 6);
    for (int frame = 0; frame < 600 && level.scene().name() == "Level_1"; ++frame) level.run(1);
    ASSERT_EQ(level.scene().name(), "Levels");
    ASSERT_EQ(level.session->log().adverts.size(), 1u);
    EXPECT_EQ(level.session->log().adverts.front().placement, "video");
    EXPECT_EQ(level.store.get("Smerti_schet"), 0);  // the advert ran to its end
}

}  // namespace
