// Every committed replay (tests/replays, written by hopshot-solve) clears its level: played from its clock
// start on a fresh store, its taps reach the exit's next scene in exactly the frame they did when found.
// A change to how the game plays breaks them on purpose; once the change is meant, find new ones with
//   hopshot-solve --all --out-dir tests/replays
// (a level that no longer clears from all three clock starts is a level to look at).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameBehaviours.h"
#include "app/InputScript.h"
#include "engine/BehaviourRegistry.h"
#include "engine/Content.h"
#include "engine/HeadlessSession.h"
#include "engine/MemorySettingsStore.h"
#include "engine/Scene.h"
#include "game/LevelCount.h"

namespace {

namespace fs = std::filesystem;

const fs::path kReplayDir = fs::path(HOPSHOT_TEST_DIR) / "replays";
constexpr int kLevels = game::kLevelCount;
constexpr int kSeeds = 3;

/// A replay file: "# level N", "# clock-ms N" and "# expect SCENE at frame N" header lines, then taps.
struct Replay {
    int level = 0;
    long long clockMs = -1;
    std::string expectScene;
    int expectFrame = 0;
    std::vector<app::InputLine> taps;
};

Replay readReplay(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    Replay replay;
    std::istringstream lines(text.str());
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string hash, key, at, frame;
        if (!(words >> hash >> key) || hash != "#") continue;
        if (key == "level") {
            words >> replay.level;
        } else if (key == "clock-ms") {
            words >> replay.clockMs;
        } else if (key == "expect") {
            words >> replay.expectScene >> at >> frame >> replay.expectFrame;
            EXPECT_TRUE(at == "at" && frame == "frame") << path << ": " << line;
        }
    }
    replay.taps = app::parseInputScript(text.str(), path.string());
    return replay;
}

/// The solver's replays, "level_NN_seedS.txt" (the folder holds other scripted plays too).
std::vector<fs::path> replayFiles() {
    std::vector<fs::path> files;
    if (fs::is_directory(kReplayDir))
        for (const auto& entry : fs::directory_iterator(kReplayDir)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("level_") && entry.path().extension() == ".txt") files.push_back(entry.path());
        }
    std::sort(files.begin(), files.end());
    return files;
}

/// The game's content, loaded once for all replays.
class Game {
public:
    static Game& shared() {
        static Game game;
        return game;
    }
    engine::BehaviourRegistry registry;
    engine::Content content;

private:
    Game() {
        app::registerGameBehaviours(registry);
        content = engine::Content::loadDirectory(HOPSHOT_CONTENT_DIR, registry);
    }
};

/// What playing a replay led to: the first scene loaded after the level, and the store at that moment.
struct Played {
    std::string scene;
    int frame = 0;
    int maxLevel = 0;
    bool died = false;
};

Played play(const Replay& replay) {
    engine::MemorySettingsStore store;
    engine::HeadlessConfig config;
    config.clockMs = replay.clockMs;
    engine::HeadlessSession session(Game::shared().content, Game::shared().registry, store, config);
    session.start("Level_" + std::to_string(replay.level));
    std::size_t next = 0;
    Played played;
    // A few frames past the expected one, so that a replay that arrives late is told apart from one that
    // never arrives.
    for (int frame = 1; frame <= replay.expectFrame + 60; ++frame) {
        for (; next < replay.taps.size() && replay.taps[next].frame == frame; ++next)
            EXPECT_TRUE(session.tap(replay.taps[next].objectName)) << "frame " << frame;
        session.runFrame();
        const auto& loads = session.engine().sceneLoads();
        if (loads.size() > 1) {
            played.scene = loads[1].scene;
            played.frame = loads[1].frame;
            played.maxLevel = store.get("MaxLevel");
            break;
        }
        if (!session.scene().find("Character")) played.died = true;
    }
    return played;
}

class CommittedReplay : public ::testing::TestWithParam<fs::path> {};

TEST_P(CommittedReplay, ReachesTheExitsNextSceneInTheRecordedFrame) {
    const Replay replay = readReplay(GetParam());
    ASSERT_GE(replay.level, 1);
    ASSERT_GE(replay.clockMs, 0);
    ASSERT_GT(replay.expectFrame, 0);
    const Played played = play(replay);
    EXPECT_FALSE(played.died) << "the character died on the way";
    EXPECT_EQ(played.scene, replay.expectScene);
    EXPECT_EQ(played.frame, replay.expectFrame);
    // Only the exit raises the reached level past this one; a death returns to "Levels" without it.
    EXPECT_EQ(played.maxLevel, replay.level + 1);
}

std::string caseName(const ::testing::TestParamInfo<fs::path>& info) { return info.param.stem().string(); }

INSTANTIATE_TEST_SUITE_P(Levels, CommittedReplay, ::testing::ValuesIn(replayFiles()), caseName);

TEST(ReplaySet, EveryLevelHasThreeClockStartsNamedAfterTheirHeaders) {
    std::set<std::string> expected;
    for (int level = 1; level <= kLevels; ++level)
        for (int seed = 1; seed <= kSeeds; ++seed) {
            char name[32];
            std::snprintf(name, sizeof name, "level_%02d_seed%d", level, seed);
            expected.insert(name);
        }
    std::set<std::string> found;
    for (const fs::path& file : replayFiles()) {
        found.insert(file.stem().string());
        const Replay replay = readReplay(file);
        int level = 0, seed = 0;
        ASSERT_EQ(std::sscanf(file.stem().string().c_str(), "level_%d_seed%d", &level, &seed), 2) << file;
        EXPECT_EQ(replay.level, level) << file;
        EXPECT_EQ(replay.clockMs, 1000LL * seed) << file;
    }
    EXPECT_EQ(found, expected);
}

}  // namespace
