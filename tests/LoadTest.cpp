// Loading scenes: a wait of 125 frame steps, then the level (or, behind the play button, the first level on
// a first play and the level select afterwards).

#include <gtest/gtest.h>

#include "Fixture.h"
#include "engine/Engine.h"
#include "game/LevelCount.h"

using testing_support::Fixture;

namespace {

struct LoadWorld {
    Fixture fx;
    explicit LoadWorld(int level) {
        fx.scene(
            R"({"name": "Loading", "objects": [{"name": "Load", "behaviours": [{"class": "Load", "fields": {"level_": )" +
            std::to_string(level) + "}}]}]}");
        for (const std::string& target :
             {std::string("Levels"), std::string("Level_1"), std::string("Level_7"),
              "Level_" + std::to_string(game::kLevelCount), "Level_" + std::to_string(game::kLevelCount + 1)})
            fx.scene(R"({"name": ")" + target + R"("})");
    }
    /// Runs up to `frames` frame steps; the loads that took effect, as "<frame> <scene>".
    std::vector<std::string> loads(int frames) {
        engine::HeadlessSession& s = fx.start("Loading");
        for (int i = 0; i < frames && s.scene().name() == "Loading"; ++i) fx.run(1);
        std::vector<std::string> out;
        for (const auto& load : s.engine().sceneLoads())
            if (load.frame > 0) out.push_back(std::to_string(load.frame) + " " + load.scene);
        return out;
    }
};

TEST(Load, PlayButtonSceneOpensTheFirstLevelOnlyWhileMaxLevelIsOne) {
    struct Case {
        int maxLevel;  ///< -1: no key
        const char* opens;
    };
    for (const Case c :
         {Case{-1, "Level_1"}, Case{1, "Level_1"}, Case{2, "Levels"}, Case{0, "Levels"}, Case{-3, "Levels"}}) {
        SCOPED_TRACE(c.maxLevel);
        LoadWorld w(0);
        if (c.maxLevel != -1) w.fx.store.set("MaxLevel", c.maxLevel);
        // 125 waiting frame steps; the 126th asks for the scene, which replaces this one at its end.
        EXPECT_EQ(w.loads(200), std::vector<std::string>{std::string("126 ") + c.opens});
        EXPECT_EQ(w.fx.store.get("MaxLevel"), c.maxLevel == -1 ? 1 : c.maxLevel);
    }
}

TEST(Load, LevelLoadingScenesOpenTheirLevel) {
    for (const int level : {1, 7, game::kLevelCount}) {
        LoadWorld w(level);
        w.fx.store.set("MaxLevel", 12);
        EXPECT_EQ(w.loads(200), std::vector<std::string>{"126 Level_" + std::to_string(level)});
        EXPECT_EQ(w.fx.store.get("MaxLevel"), 12);
    }
}

TEST(Load, ALevelOutsideTheGameLoadsNothingAndTheSceneStays) {
    // A scene for the level after the last stands ready: the count, not the content, bounds the levels.
    for (const int level : {game::kLevelCount + 1, -1}) {
        LoadWorld w(level);
        EXPECT_TRUE(w.loads(300).empty()) << level;
        EXPECT_EQ(w.fx.current().name(), "Loading");
    }
}

}  // namespace
