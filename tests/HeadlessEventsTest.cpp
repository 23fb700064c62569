// What a headless run keeps for its dump: everything when a dump is wanted, nothing that grows when not,
// so that a run of any length keeps its memory.

#include <gtest/gtest.h>

#include <memory>

#include "app/GameBehaviours.h"
#include "engine/BehaviourRegistry.h"
#include "engine/Content.h"
#include "engine/HeadlessSession.h"
#include "engine/MemorySettingsStore.h"

namespace {

struct Kept {
    std::size_t clips, vibrations, music, adverts, sceneLoads;
    int sceneLoadCount;
    std::string lastScene;
};

// The main menu's shop button (a click, a buzz, a scene load and the menus' music), then an advert in the
// shop, with or without keeping the events.
Kept playMenusKeeping(bool keep) {
    static const auto registry = [] {
        auto made = std::make_unique<engine::BehaviourRegistry>();
        app::registerGameBehaviours(*made);
        return made;
    }();
    static const engine::Content content = engine::Content::loadDirectory(HOPSHOT_CONTENT_DIR, *registry);
    engine::MemorySettingsStore store;
    engine::HeadlessConfig config;
    config.keepEvents = keep;
    engine::HeadlessSession session(content, *registry, store, config);
    session.start("Main");
    session.runFrame();
    session.tap("But_Shop");
    for (int frame = 0; frame < 3; ++frame) session.runFrame();
    session.tap("But_ADS");
    for (int frame = 0; frame < 3; ++frame) session.runFrame();
    const engine::EventLog& log = session.log();
    const engine::Engine& engine = session.engine();
    return {log.clips.size(),
            log.vibrations.size(),
            log.music.size(),
            log.adverts.size(),
            engine.sceneLoads().size(),
            engine.sceneLoadCount(),
            engine.lastSceneLoad().scene};
}

TEST(HeadlessEvents, AreKeptForADumpAndNotOtherwise) {
    const Kept kept = playMenusKeeping(true);
    EXPECT_GT(kept.clips, 0u);
    EXPECT_GT(kept.vibrations, 0u);
    EXPECT_GT(kept.music, 0u);
    EXPECT_EQ(kept.adverts, 1u);
    EXPECT_EQ(kept.sceneLoads, 2u);

    const Kept none = playMenusKeeping(false);
    EXPECT_EQ(none.clips + none.vibrations + none.music + none.adverts + none.sceneLoads, 0u);
    EXPECT_EQ(none.sceneLoadCount, 2) << "the count and the latest load are kept for --trace and the solver";
    EXPECT_EQ(none.lastScene, "Shop");
}

}  // namespace
