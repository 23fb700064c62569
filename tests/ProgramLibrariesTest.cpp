// hopshot runs headless without loading SDL or its image and sound libraries; what draws, its window
// program does, with the same arguments and the same content.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Started {
    int exitCode = -1;
    std::string loaderLog;  ///< what the dynamic loader said it loaded
};

Started hopshotWithLoaderLog(const std::string& args) {
    const auto log =
        std::filesystem::temp_directory_path() / ("hopshot-libraries-" + std::to_string(::getpid()) + ".txt");
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY LD_DEBUG=libs " + std::string(HOPSHOT_BINARY) +
                                " --content " + HOPSHOT_TEST_DIR + "/fixtures/cli_content --fresh-store " + args +
                                " >/dev/null 2>" + log.string();
    const int status = std::system(command.c_str());
    Started run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(log);
    run.loaderLog.assign(std::istreambuf_iterator<char>(in), {});
    std::filesystem::remove(log);
    return run;
}

TEST(ProgramLibraries, OnlyWhatDrawsLoadsSdl) {
    struct Case {
        std::string args;
        int exitCode;
        bool loadsSdl;
    };
    const Case cases[] = {
        {"--version", 0, false},
        {"--headless --scene Main --frames 3", 0, false},
        // Without a display the window program starts, loads SDL and says there is no display.
        {"--scene Main", 2, true},
    };
    for (const Case& c : cases) {
        const Started run = hopshotWithLoaderLog(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args;
        EXPECT_EQ(run.loaderLog.find("libSDL2") != std::string::npos, c.loadsSdl) << c.args;
    }
}

}  // namespace
