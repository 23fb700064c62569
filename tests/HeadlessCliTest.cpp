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

CliRun hopshot(const std::string& args) {
    const auto errFile = scratch("stderr.txt");
    const std::string command = std::string(HOPSHOT_BINARY) + " " + args + " 2>" + errFile.string();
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
    const std::vector<Case> cases = {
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
    for (const Case& c : cases) {
        const CliRun run = hopshot(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << "\n" << run.err;
    }
    std::filesystem::remove(input);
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

// The real first level: minimised for six seconds, it waits on its pause panel with its lives kept.
TEST(HeadlessCli, FocusLinesPauseTheRealLevelUntilThePlayerResumes) {
    const auto input = scratch("focus.txt");
    std::ofstream(input) << "60 focus-lost\n420 focus-gained\n";
    auto controller = [](const nlohmann::json& dump) {
        for (const auto& object : dump["objects"])
            if (object["name"] == "Control") return object["behaviours"][0]["fields"];
        return nlohmann::json();
    };
    const std::string run = "--headless --fresh-store --scene Level_1 --input " + input.string() + " --dump - --frames ";
    const CliRun away = hopshot(run + "300");
    const CliRun back = hopshot(run + "480");
    std::filesystem::remove(input);
    ASSERT_EQ(away.exitCode, 0) << away.err;
    ASSERT_EQ(back.exitCode, 0) << back.err;
    const auto awayDump = nlohmann::json::parse(away.out);
    const auto backDump = nlohmann::json::parse(back.out);
    EXPECT_EQ(awayDump["suspended"], true);
    EXPECT_EQ(awayDump["sound_paused"], true);
    EXPECT_EQ(backDump["suspended"], false);
    EXPECT_EQ(backDump["sound_paused"], false);
    for (const auto* dump : {&awayDump, &backDump}) {
        EXPECT_EQ((*dump)["scene"], "Level_1");
        EXPECT_EQ((*dump)["time_scale"], 0.0);
        EXPECT_EQ(controller(*dump)["isPause"], true);
        EXPECT_EQ(controller(*dump)["Exit_state"], false);
        EXPECT_EQ((*dump)["store"]["Schet_Live"], awayDump["store"]["Schet_Live"]);
    }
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
