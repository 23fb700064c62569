// Where the game finds its content: next to itself, in the data folder of its (moved) prefix, where it was
// installed, or where --content or HOPSHOT_CONTENT say; never only where it was built.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/ContentSearch.h"

namespace fs = std::filesystem;

namespace {

// Checks the search for a content folder on two levels: by calling the candidate and lookup
// functions on made-up folder trees, and by running a copy of the real executable through a shell
// and reading its exit code and output. The fixture gives each test a tree of its own under the
// system's temporary folder and removes it afterwards.
class ContentSearch : public ::testing::Test {
protected:
    ContentSearch() : root(fs::temp_directory_path() / ("hopshot-content-" + std::to_string(::getpid()))) {
        fs::create_directories(root);
    }
    // Runs after a failed ASSERT or a skip too. remove_all deletes a symbolic link and not what it
    // points to, so the real content folder linked in by the last test survives.
    ~ContentSearch() override { fs::remove_all(root); }
    void makeContent(const fs::path& folder) { fs::create_directories(folder / "scenes"); }

    fs::path root;
};

TEST_F(ContentSearch, TriesBesideTheExecutableThenItsPrefixThenTheInstalledFolder) {
    const fs::path bin = root / "usr" / "bin";
    const fs::path installed = root / "configured" / "share" / "hopshot" / "content";
    const auto candidates = engine::contentCandidates({bin, installed});
    EXPECT_EQ(candidates,
              (std::vector<fs::path>{bin / "content", root / "usr" / "share" / "hopshot" / "content", installed}));
    // Without the executable's folder, both candidates derived from it drop out.
    EXPECT_EQ(engine::contentCandidates({std::nullopt, installed}), std::vector<fs::path>{installed});

    struct Case {
        const char* label;
        std::vector<fs::path> made;
        std::optional<fs::path> found;
    };
    // Each case adds a more preferred folder and leaves the others in place, so the result shows
    // the order of preference and not mere existence.
    const Case cases[] = {
        {"nothing anywhere", {}, std::nullopt},
        {"only the configured folder", {installed}, installed},
        {"a moved prefix", {installed, candidates[1]}, candidates[1]},
        {"an unpacked folder or a build", {installed, candidates[1], candidates[0]}, candidates[0]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        fs::remove_all(root / "usr");
        fs::remove_all(root / "configured");
        for (const fs::path& folder : c.made) makeContent(folder);
        EXPECT_EQ(engine::findContentFolder(candidates), c.found);
    }
}

TEST_F(ContentSearch, AFolderWithoutScenesIsNoContent) {
    fs::create_directories(root / "content" / "sprites");
    std::ofstream(root / "file") << "x";
    EXPECT_EQ(engine::findContentFolder({root / "content", root / "file", root / "missing"}), std::nullopt);
}

struct ShellRun {
    int exitCode = -1;
    std::string out;
};

ShellRun shell(const std::string& command) {
    ShellRun run;
    // The redirection lands on the last command of a pipeline: with a pipe to grep it covers grep,
    // and the game's own error output is not captured.
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The real executable, copied away from its build: it looks only where the search says, and obeys the
// command line first, then the environment.
TEST_F(ContentSearch, TheGameNamesWhereItLookedAndObeysContentAndTheEnvironment) {
    const fs::path game = root / "bin" / "hopshot";
    fs::create_directories(game.parent_path());
    fs::copy_file(HOPSHOT_BINARY, game);
    const std::string fixtures = std::string(HOPSHOT_TEST_DIR) + "/fixtures/";
    // grep -c prints a count, so "1\n" below means that exactly one line of the dump names the
    // scene Main.
    const std::string run = " --headless --fresh-store --frames 1 --dump - | grep -c '^  \"scene\": \"Main\"'";

    // An installed folder is the last candidate and would be found, so the failure checked next
    // could not occur.
    if (fs::is_directory(HOPSHOT_INSTALLED_CONTENT)) GTEST_SKIP() << "the game is installed on this machine";
    const ShellRun lost = shell("env -u HOPSHOT_CONTENT " + game.string() + " --headless --fresh-store --frames 1");
    EXPECT_EQ(lost.exitCode, 2);
    EXPECT_NE(lost.out.find("no content folder found; looked in:\n  " + (root / "bin" / "content").string() + "\n  " +
                            (root / "share" / "hopshot" / "content").string()),
              std::string::npos)
        << lost.out;

    EXPECT_EQ(shell("HOPSHOT_CONTENT=" + fixtures + "cli_content " + game.string() + run).out, "1\n");
    // The environment names a folder with no content; reaching Main shows that the option wins.
    EXPECT_EQ(shell("HOPSHOT_CONTENT=/nowhere " + game.string() + " --content " + fixtures + "cli_content" + run).out,
              "1\n");
    const ShellRun missing = shell("HOPSHOT_CONTENT=/nowhere " + game.string() + " --headless --frames 1");
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.out.find("/nowhere"), std::string::npos) << missing.out;

    // bin/content is still absent, so this copy is served by the second candidate,
    // share/hopshot/content beside bin.
    fs::create_directories(root / "share" / "hopshot");
    fs::create_directory_symlink(fs::path(HOPSHOT_CONTENT_DIR), root / "share" / "hopshot" / "content");
    EXPECT_EQ(shell("env -u HOPSHOT_CONTENT " + game.string() + " --headless --fresh-store --frames 1").exitCode, 0);
}

}  // namespace
