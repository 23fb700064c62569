// The window playing a headless input file (--input): the same taps at the same frames on the same clock
// reach the same scenes in the same frames as the headless runner. The browser's test hook plays the
// first play this way.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "app/GameBehaviours.h"
#include "app/Options.h"
#include "app/WindowRunner.h"
#include "engine/BehaviourRegistry.h"
#include "engine/Content.h"
#include "engine/Engine.h"
#include "engine/MemorySettingsStore.h"

namespace {

namespace fs = std::filesystem;

const std::string kPlay = std::string(HOPSHOT_TEST_DIR) + "/replays/first_play.txt";
constexpr int kFrames = 1100;

// The headless runner's trace of scene loads ("frame N: scene \"S\"" lines on standard error).
std::string headlessTrace() {
    const fs::path out = fs::temp_directory_path() / ("hopshot-window-script-" + std::to_string(::getpid()) + ".txt");
    const std::string command = std::string(HOPSHOT_BINARY) + " --headless --scene Load_0 --fresh-store --frames " +
                                std::to_string(kFrames) + " --trace --input " + kPlay + " >/dev/null 2>" + out.string();
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    std::ifstream in(out);
    std::string trace;
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("frame ")) trace += line + "\n";
    fs::remove(out);
    return trace;
}

TEST(WindowScript, TheFirstPlayReachesTheHeadlessRunsScenesInTheSameFrames) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // As in the other window tests: GPU drivers keep memory the leak checker reports.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    engine::BehaviourRegistry registry;
    app::registerGameBehaviours(registry);
    const engine::Content content = engine::Content::loadDirectory(HOPSHOT_CONTENT_DIR, registry);
    app::Options options = app::parseOptions({"--scene", "Load_0", "--fresh-store", "--no-vsync", "--input", kPlay});
    options.content = HOPSHOT_CONTENT_DIR;
    engine::MemorySettingsStore store;
    app::WindowRunner runner(options, content, registry, store);
    ASSERT_EQ(runner.open(), 0);
    runner.run([](engine::Engine& game) { return game.frame() < kFrames; });

    std::string window;
    for (const auto& load : runner.engine().sceneLoads())
        window += "frame " + std::to_string(load.frame) + ": scene \"" + load.scene + "\"\n";
    const std::string headless = headlessTrace();
    EXPECT_NE(headless.find("scene \"Load_2\""), std::string::npos) << headless;
    EXPECT_EQ(window, headless);
}

}  // namespace
