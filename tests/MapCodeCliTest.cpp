// A map code on the command line: printed for a built-in map, played headless as a level scene, and a bad
// code or map number refused with exit code 2 and one message.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>

#include "CliRun.h"
#include "levels/MapCode.h"

namespace {

// Drives the game's binary as a separate process and judges it by exit code, output streams and
// the JSON state it dumps. The codes fed to it come from its own --map-code output, so printing
// and playing are checked against each other. Scratch paths carry the process id, but repeated
// runs within a test share one name, so each dump is read and then removed before the next run.
std::filesystem::path scratch(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("hopshot-mapcode-" + std::to_string(::getpid()) + "-" + name);
}

CliRun hopshot(const std::string& args) {
    return runCli(std::string(HOPSHOT_BINARY) + " " + args, scratch("stderr.txt"));
}

std::string codeOf(int n) {
    const CliRun run = hopshot("--map-code " + std::to_string(n));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.back(), '\n');
    // Drops the final newline, so the code can stand in the middle of another command line.
    return run.out.substr(0, run.out.size() - 1);
}

// The state of a run after `frames` frames of the replay, without the level number (a code's level has none).
nlohmann::json endState(const std::string& first, const std::string& replay, int frames) {
    const auto dump = scratch("dump.json");
    // Both runs of a comparison get the same clock, store option and input, which leaves `first`
    // as their one difference.
    const CliRun run = hopshot("--headless " + first + " --fresh-store --clock-ms 1000 --frames " +
                               std::to_string(frames) + " --input " + replay + " --dump " + dump.string());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::ifstream in(dump);
    nlohmann::json state = nlohmann::json::parse(in);
    std::filesystem::remove(dump);
    // Working on the text reaches the two keys at any depth: "t_level":12 becomes "t_level":"-".
    // The pattern has no room for a space after the colon, so it relies on dump() being called
    // without indentation.
    const std::string text =
        std::regex_replace(state.dump(), std::regex(R"re("(nember_level|t_level)":\d+)re"), R"re("$1":"-")re");
    return nlohmann::json::parse(text);
}

TEST(MapCodeCli, ABuiltInMapsCodePlaysAsItsLevelUntilItsExitLeadsBackToMain) {
    const std::string replay = std::string(HOPSHOT_TEST_DIR) + "/replays/level_01_seed1.txt";
    std::ifstream file(replay);
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    std::smatch expect;
    // The match points into `text`, which must outlive it. With no such line in the replay, the
    // assertion ends the test before expect[2] is read.
    ASSERT_TRUE(std::regex_search(text, expect, std::regex(R"(# expect (\S+) at frame (\d+))")));
    // For a line ending "at frame 300", the runs below last 299 and 300 frames, one on each side
    // of the exit.
    const int leave = std::stoi(expect[2]);
    const std::string code = "--map " + codeOf(1);

    // Up to the frame before the exit: the same level, frame by frame the same play.
    const nlohmann::json level = endState("--scene Level_1", replay, leave - 1);
    // Shows that the level is still running at this frame; otherwise the equality below could
    // compare two later scenes.
    EXPECT_EQ(level.at("scene").get<std::string>(), "Level_1");
    EXPECT_EQ(endState(code, replay, leave - 1), level);

    // Then the built-in level goes on and records it; the code's level goes back to the menu and records nothing.
    const nlohmann::json builtIn = endState("--scene Level_1", replay, leave);
    const nlohmann::json played = endState(code, replay, leave);
    EXPECT_EQ(builtIn.at("scene").get<std::string>(), expect[1].str());
    EXPECT_EQ(builtIn.at("store").at("MaxLevel"), 2);
    EXPECT_EQ(played.at("scene").get<std::string>(), "Main");
    EXPECT_FALSE(played.at("store").contains("MaxLevel"));
}

TEST(MapCodeCli, MistakesExitWithCode2AndOneMessage) {
    struct Case {
        std::string args;
        std::string message;
    };
    // Map 40 gets a code from --map-code, yet --map refuses that code because the map has no exit.
    // 1AAAA is the version character and 24 bits, three bytes, fewer than the four of a checksum.
    // Beside --map, even that broken link is answered with the conflict between the options.
    const Case cases[] = {
        {"--map-code 0", "--map-code expects a built-in map from 1 to 40"},
        {"--map-code 41", "--map-code expects a built-in map from 1 to 40"},
        {"--map-code x", "--map-code"},
        {"--headless --frames 1 --map 1AAAA", "--map: the code is cut short"},
        {"--headless --frames 1 --map " + codeOf(40), "--map: the map breaks a rule: a map needs exactly one exit"},
        {"--headless --frames 1 --map " + codeOf(2) + " --scene Level_2", "--map and --scene exclude each other"},
        {"--headless --frames 1 --link " + codeOf(2) + " --scene Main", "--link excludes --map and --scene"},
        {"--headless --frames 1 --link 1AAAA --map " + codeOf(2), "--link excludes --map and --scene"},
    };
    for (const Case& c : cases) {
        const CliRun run = hopshot(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << ": " << run.err;
        EXPECT_TRUE(run.out.empty()) << c.args;
    }
    // The search above would also pass with further lines around the message, so here the newlines
    // are counted.
    const CliRun bad = hopshot("--headless --frames 1 --map 1AAAA");
    EXPECT_EQ(std::count(bad.err.begin(), bad.err.end(), '\n'), 1) << "one line: " << bad.err;
}

TEST(MapCodeCli, ACodeOpensTheLevelSceneOfItsTileSet) {
    for (int n : {5, 12, 20, 30, 38}) {
        const auto dump = scratch("look.json");
        const CliRun run =
            hopshot("--headless --fresh-store --frames 2 --map " + codeOf(n) + " --dump " + dump.string());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        std::ifstream in(dump);
        const nlohmann::json state = nlohmann::json::parse(in);
        std::filesystem::remove(dump);
        // The scene is that of the first level in the map's run, not necessarily Level_n.
        EXPECT_EQ(state.at("scene").get<std::string>(), levels::styleScene(levels::styleOfLevel(n))) << "map " << n;
    }
}

TEST(MapCodeCli, ALinkOpensItsScreenWhateverItHoldsAndWritesNothingThere) {
    // A good code, one cut short, and one of 500 characters, over the limit of 400: all three must
    // open the screen with exit code 0.
    for (const std::string& code : {codeOf(9), std::string("1AAAA"), std::string(500, 'A')}) {
        const auto dump = scratch("link.json");
        const auto saves = scratch("link-saves");
        std::filesystem::create_directory(saves);
        // Only the folder is created; the settings file is merely named, so anything found in the
        // folder later was written by the run.
        const auto store = saves / "settings.txt";
        const CliRun run =
            hopshot("--headless --store " + store.string() + " --frames 3 --link " + code + " --dump " + dump.string());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        std::ifstream in(dump);
        const nlohmann::json state = nlohmann::json::parse(in);
        std::filesystem::remove(dump);
        EXPECT_EQ(state.at("scene").get<std::string>(), "MapLink") << code.substr(0, 20);
        EXPECT_TRUE(state.at("store").empty()) << state.at("store").dump();
        EXPECT_TRUE(std::filesystem::is_empty(saves)) << "no settings file, no folder of levels";
        // create_directory accepts a folder that already exists, so leftovers would make the next
        // code's emptiness check fail.
        std::filesystem::remove_all(saves);
    }
}

}  // namespace
