// The game's own content: every file loads and validates, and every scene starts and runs.

#include <gtest/gtest.h>

#include "ShippedContent.h"
#include "engine/Content.h"
#include "engine/HeadlessSession.h"
#include "engine/MemorySettingsStore.h"
#include "engine/Scene.h"
#include "game/LevelCount.h"

namespace {

using GameContent = ShippedContent;

// Checks the content from two sides: names built from game::kLevelCount must be there and stop
// there, and the scenes the content itself lists must each start and run.
TEST_F(GameContent, HoldsEverySceneOfTheGame) {
    std::vector<std::string> expected = {"Main", "Levels", "Shop"};
    // Loading scenes count from 0 and levels from 1, so one more "Load_" name than "Level_" name
    // is expected.
    for (int n = 0; n <= game::kLevelCount; ++n) expected.push_back("Load_" + std::to_string(n));
    for (int n = 1; n <= game::kLevelCount; ++n) expected.push_back("Level_" + std::to_string(n));
    for (const auto& name : expected) EXPECT_NE(content_->findScene(name), nullptr) << name;
    EXPECT_EQ(content_->findScene("Level_" + std::to_string(game::kLevelCount + 1)), nullptr);
    EXPECT_EQ(content_->findScene("Load_" + std::to_string(game::kLevelCount + 1)), nullptr);
}

TEST_F(GameContent, EverySceneStartsAndRunsTwoSeconds) {
    for (const auto& name : content_->sceneNames()) {
        // A new store for each scene, so nothing one scene saves can change how the next one
        // starts.
        engine::MemorySettingsStore store;
        engine::HeadlessSession session(*content_, *registry_, store, {});
        session.start(name);
        for (int frame = 0; frame < 120; ++frame) session.runFrame();
        EXPECT_TRUE(session.engine().hasScene()) << name;
    }
}

}  // namespace
