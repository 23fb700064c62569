// The headless command line as people and scripts use it: exit codes, messages, the store and the dump.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

namespace {

struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::filesystem::path scratch(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("hopshot-cli-" + std::to_string(::getpid()) + "-" + name);
}

/// Runs the game with `args`; `feed` is a shell pipeline whose output becomes its standard input.
CliRun hopshot(const std::string& args, const std::string& feed = "") {
    const auto errFile = scratch("stderr.txt");
    const std::string command =
        (feed.empty() ? "" : feed + " | ") + std::string(HOPSHOT_BINARY) + " " + args + " 2>" + errFile.string();
    CliRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errFile);
    run.err.assign(std::istreambuf_iterator<char>(err), {});
    std::filesystem::remove(errFile);
    return run;
}

const std::string kContent = std::string("--content ") + HOPSHOT_TEST_DIR + "/fixtures/cli_content ";

TEST(HeadlessCli, HelpAndVersion) {
    const CliRun help = hopshot("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("usage: hopshot"), std::string::npos);
    const CliRun version = hopshot("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out.rfind("hopshot ", 0), 0u);
}

TEST(HeadlessCli, MistakesGetAClearMessageAndExitCode2) {
    struct Case {
        std::string args;
        std::string message;
    };
    const auto input = scratch("bad-input.txt");
    std::ofstream(input) << "1 tap But_Play\n2 wiggle\n";
    std::vector<Case> cases = {
        {"--headless --frames 1 --bogus", "unknown option \"--bogus\""},
        {"--headless --frames ten", "--frames: not a number"},
        {"--headless --frames 3 --network maybe", "--network expects on or off"},
        {"--headless --frames 3 --fresh-store --store /tmp/x", "exclude each other"},
        {kContent + "--headless --fresh-store --frames 3 --scene Nowhere", "unknown scene \"Nowhere\""},
        {kContent + "--headless --fresh-store", "--headless needs --frames N"},
        {kContent + "--headless --fresh-store --frames 3 --input " + input.string(), input.string() + ":2: unknown action \"wiggle\""},
        {std::string("--content ") + HOPSHOT_TEST_DIR + "/fixtures/broken_content --headless --fresh-store --frames 1",
         "bad.json: object \"Crate\": field \"collider.size\": expected a number"},
    };
    const auto folder = scratch("input-folder");
    std::filesystem::create_directory(folder);
    const std::vector<Case> more = {
        {"--headless --frames 1 --set bad-key=1", "--set: unknown store key \"bad-key\""},
        {"--headless --frames 1 --set Schet_live=1", "unknown store key \"Schet_live\""},
        {"--headless --frames 1 --set Schet=4000000000", "--set Schet: not a number"},
        {"--headless --frames 1 --clock-ms 9223372036854775807", "--clock-ms: expected milliseconds from 0 to"},
        {"--headless --frames 1 --clock-ms -5", "--clock-ms: expected milliseconds from 0 to"},
        {"--headless --frames 1 --dt nan", "--dt: expected seconds above 0"},
        {"--headless --frames 1 --store ''", "--store needs a path"},
        {kContent + "--headless --fresh-store --frames 3 --input " + folder.string(), folder.string() + ": is a folder"},
        {kContent + "--headless --fresh-store --frames 3 --input /nowhere/moves.txt", "/nowhere/moves.txt: does not exist"},
        {kContent + "--headless --fresh-store --frames 3 --input /dev/zero", "/dev/zero:1: longer than 4096 bytes"},
    };
    cases.insert(cases.end(), more.begin(), more.end());
    for (const Case& c : cases) {
        const CliRun run = hopshot(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << "\n" << run.err;
    }
    std::filesystem::remove(input);
    std::filesystem::remove(folder);
}

TEST(HeadlessCli, AnEndlessPipeOfInputIsReadOnlyAsFarAsTheRunGoes) {
    const CliRun run = hopshot(kContent + "--headless --fresh-store --frames 120 --input /dev/stdin --dump -",
                               "awk 'BEGIN { for (n = 1; ; n++) print n \" touch 0 0\" }'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out)["frames"], 120);
}

TEST(HeadlessCli, DumpShowsTheRunTheStoreAndEveryObject) {
    const auto input = scratch("input.txt");
    std::ofstream(input) << "2 tap But_Play\n";
    const CliRun run = hopshot(kContent + "--headless --fresh-store --set Schet=3 --set Zahod=-2 --frames 40 --input " +
                            input.string() + " --dump -");
    std::filesystem::remove(input);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto dump = nlohmann::json::parse(run.out);
    EXPECT_EQ(dump["frames"], 40);
    EXPECT_EQ(dump["scene"], "Main");
    EXPECT_EQ(dump["time_scale"], 1.0);
    EXPECT_EQ(dump["store"], (nlohmann::json{{"Schet", 3}, {"Zahod", -2}}));
    EXPECT_EQ(dump["scene_loads"], nlohmann::json::parse(R"([{"frame": 0, "scene": "Main"}])"));
    EXPECT_EQ(dump["quit"], false);
    ASSERT_EQ(dump["objects"].size(), 3u);
    const auto& button = dump["objects"][0];
    EXPECT_EQ(button["name"], "But_Play");
    EXPECT_EQ(button["collider"], (nlohmann::json{{"enabled", true}, {"trigger", false}}));
    EXPECT_EQ(button["behaviours"], nlohmann::json::array());
    const auto& crate = dump["objects"][2];
    EXPECT_LT(crate["y"].get<float>(), 0.0f);  // it fell for 40 frames
    EXPECT_FALSE(crate.contains("state"));
}

TEST(HeadlessCli, StoreFileKeepsWritesAcrossRuns) {
    const auto store = scratch("settings.txt");
    std::filesystem::remove(store);
    ASSERT_EQ(hopshot(kContent + "--headless --frames 1 --store " + store.string() + " --set MaxLevel=7").exitCode, 0);
    const CliRun second = hopshot(kContent + "--headless --frames 1 --store " + store.string() + " --dump -");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(nlohmann::json::parse(second.out)["store"]["MaxLevel"], 7);
    std::filesystem::remove(store);
}

}  // namespace
