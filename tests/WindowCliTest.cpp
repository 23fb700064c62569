// Starting the window from the command line when it cannot start: no display, or a picture, sound or
// music file that cannot be read. Each stops in one clear line with exit status 2, before any frame runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Outcome {
    int exitCode = -1;
    std::string err;
};

Outcome hopshot(const std::string& environment, const std::string& args) {
    const auto errFile =
        std::filesystem::temp_directory_path() / ("hopshot-window-cli-" + std::to_string(::getpid()) + ".txt");
    const std::string command =
        "env " + environment + " " + HOPSHOT_BINARY + " " + args + " >/dev/null 2>" + errFile.string();
    const int status = std::system(command.c_str());
    Outcome run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errFile);
    run.err.assign(std::istreambuf_iterator<char>(err), {});
    std::filesystem::remove(errFile);
    return run;
}

std::string fixture(const std::string& name) { return std::string(HOPSHOT_TEST_DIR) + "/fixtures/" + name; }

TEST(WindowCli, UnreadableFilesStopStartUpNamingTheFile) {
    struct Case {
        std::string content;
        std::string file;
        std::string reason;
    };
    const Case cases[] = {
        {fixture("window_broken_sprite"), "sprites/crate.png", "cannot read the image"},
        {fixture("window_broken_sound"), "sounds/Ding.wav", "cannot read the sound"},
        {fixture("window_broken_music"), "music/Theme.ogg", "cannot read the music"},
        {fixture("cli_content"), "fonts/hopshot.png", "cannot read the image"},
    };
    // SDL's offscreen driver and software renderer stand in for a display.
    for (const Case& c : cases) {
        const Outcome run = hopshot("SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy",
                                    "--content " + c.content + " --fresh-store");
        EXPECT_EQ(run.exitCode, 2) << c.file << "\n" << run.err;
        EXPECT_NE(run.err.find(c.content + "/" + c.file + ": " + c.reason), std::string::npos) << run.err;
    }
}

TEST(WindowCli, WithoutADisplayItSuggestsHeadless) {
    const Outcome run = hopshot("-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy",
                                "--content " + fixture("cli_content") + " --fresh-store");
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

}  // namespace
