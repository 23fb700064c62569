// The window playing a headless input file (--input): the same taps at the same frames on the same clock
// reach the same scenes in the same frames as the headless runner. The browser's test hook plays the
// first play this way.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Runs the game and returns the lines of one of its streams that trace scene loads.
std::string sceneTrace(const std::string& environment, const std::string& args, const std::string& stream) {
    const fs::path out = fs::temp_directory_path() / ("hopshot-window-script-" + std::to_string(::getpid()) + ".txt");
    const std::string redirect = stream == "stdout" ? " 2>/dev/null >" : " >/dev/null 2>";
    const std::string command = "env " + environment + " " + HOPSHOT_BINARY + " " + args + redirect + out.string();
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
    const std::string play = std::string(HOPSHOT_TEST_DIR) + "/replays/first_play.txt";
    const std::string common = "--scene Load_0 --fresh-store --frames 1100 --trace --input " + play;
    const std::string headless = sceneTrace("", "--headless " + common, "stderr");
    const fs::path shot = fs::temp_directory_path() / ("hopshot-window-script-" + std::to_string(::getpid()) + ".png");
    const std::string window =
        sceneTrace("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy", "--screenshot " + shot.string() + " " + common, "stdout");
    fs::remove(shot);
    EXPECT_NE(headless.find("scene \"Load_2\""), std::string::npos) << headless;
    EXPECT_EQ(window, headless);
}

}  // namespace
