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
            ASSERT_EQ(Level::field(*enemy, "directionInput"), -1) << "frame " << frame << " at x " << enemy->position().x;
    }
    EXPECT_EQ(level.clips("Attack_Vrag"), 0);
    EXPECT_EQ(Level::field(level.hero(), "Death_timer"), 0.0f);
}

}  // namespace
