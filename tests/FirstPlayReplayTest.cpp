// A first play through the real content, from a scripted input file: the loading scene behind the play
// button, level 1 played to its exit, and on through "Load_2" into level 2.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "app/GameBehaviours.h"
#include "app/InputScript.h"
#include "engine/BehaviourRegistry.h"
#include "engine/Content.h"
#include "engine/Engine.h"
#include "engine/HeadlessSession.h"
#include "engine/MemorySettingsStore.h"
#include "engine/Scene.h"

namespace {

TEST(FirstPlayReplay, FromTheLoadingSceneThroughLevelOneIntoLevelTwo) {
    engine::BehaviourRegistry registry;
    app::registerGameBehaviours(registry);
    const engine::Content content = engine::Content::loadDirectory(HOPSHOT_CONTENT_DIR, registry);
    const auto script = app::readInputScript(std::filesystem::path(HOPSHOT_TEST_DIR) / "replays" / "first_play.txt");
    engine::MemorySettingsStore store;
    engine::HeadlessSession session(content, registry, store, {});
    session.start("Load_0");

    const auto began = std::chrono::steady_clock::now();
    const int limit = 3000;
    size_t next = 0;
    int frame = 1;
    for (; frame <= limit && session.scene().name() != "Level_2"; ++frame) {
        for (; next < script.size() && script[next].frame == frame; ++next) {
            const app::InputLine& line = script[next];
            if (line.kind == app::InputLine::Kind::Tap) {
                ASSERT_TRUE(session.tap(line.objectName)) << line.objectName;
            } else if (line.kind == app::InputLine::Kind::Touch) {
                session.touch(line.world);
            } else {
                session.back();
            }
        }
        session.runFrame();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("first play: %d frames to level 2, %.3f s wall time\n", session.engine().frame(), seconds);

    std::vector<std::string> scenes;
    for (const auto& load : session.engine().sceneLoads()) scenes.push_back(load.scene);
    ASSERT_EQ(scenes, (std::vector<std::string>{"Load_0", "Level_1", "Load_2", "Level_2"}));
    // Each loading scene waits its 125 frame steps and leaves in the 126th.
    const auto& loads = session.engine().sceneLoads();
    EXPECT_EQ(loads[1].frame, 126);
    EXPECT_EQ(loads[3].frame - loads[2].frame, 126);
    EXPECT_EQ(session.scene().name(), "Level_2");
    EXPECT_EQ(store.get("MaxLevel"), 2);
    EXPECT_EQ(store.get("Schet_Live"), 5);  // played through without dying
}

}  // namespace
