// hopshot-solve --map: a code's map checked from the command line, its clear written as an input file that
// hopshot --map plays to the exit, and a bad code refused with exit code 2 and the decoder's sentence.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <unistd.h>

#include "CliRun.h"
#include "MapFixtures.h"
#include "levels/MapCode.h"

namespace {

// Builds a path without creating the file. The process id keeps test processes running at the same
// time apart; within one process the same name gives the same path again.
std::filesystem::path scratch(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("hopshot-solvemap-" + std::to_string(::getpid()) + "-" + name);
}

CliRun solve(const std::string& args) {
    return runCli(std::string(HOPSHOT_SOLVE_BINARY) + " " + args, scratch("stderr.txt"));
}

// Cuts the newlines at the end first, as the search would otherwise find an empty last line:
// "a\nb\n" gives "b". Text without a newline is returned whole, because npos + 1 is 0.
std::string lastLine(const std::string& text) {
    const std::string trimmed = text.substr(0, text.find_last_not_of('\n') + 1);
    return trimmed.substr(trimmed.rfind('\n') + 1);
}

TEST(SolverMapCli, ChecksACodeAndWritesAClearThatTheGamePlaysToTheExit) {
    const std::string code = levels::encodeMap(flatRun());
    const auto out = scratch("clear.txt");
    const CliRun run = solve("--map " + code + " --budget 60 --out " + out.string());
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("a person can clear this: "), std::string::npos) << run.out;
    EXPECT_TRUE(std::regex_match(lastLine(run.out),
                                 std::regex(R"(tolerance \d+% \(\d+ of 500 held-out plays; 95% interval .*\))")))
        << run.out;

    // The match points into run.out, which has to stay alive and unchanged while it is read.
    std::smatch frame;
    ASSERT_TRUE(std::regex_search(run.out, frame, std::regex(R"(cleared in frame (\d+))"))) << run.out;
    const int leave = std::stoi(frame[1]);
    // Plays the written input twice, to the frame before the reported one and to that frame
    // itself. The level must still be running in the first and be left for Main in the second,
    // which pins the solver's frame number exactly.
    for (const auto& [frames, scene] : {std::pair{leave - 1, "Level_1"}, std::pair{leave, "Main"}}) {
        const auto dump = scratch("dump.json");
        const CliRun played = runCli(std::string(HOPSHOT_BINARY) + " --headless --map " + code +
                                         " --fresh-store --clock-ms 1000 --frames " + std::to_string(frames) +
                                         " --input " + out.string() + " --dump " + dump.string(),
                                     scratch("stderr.txt"));
        ASSERT_EQ(played.exitCode, 0) << played.err;
        std::ifstream in(dump);
        EXPECT_EQ(nlohmann::json::parse(in).at("scene").get<std::string>(), scene) << "after frame " << frames;
        // Removed after each pass, so the second one cannot read the dump of the first.
        std::filesystem::remove(dump);
    }
    std::filesystem::remove(out);
}

TEST(SolverMapCli, AMapWithoutAClearEndsWithToleranceZero) {
    const CliRun run = solve("--map " + levels::encodeMap(exitOutOfReach()) + " --budget 1");
    // A map that decodes but is not cleared ends with 1, apart from the 2 for a code that cannot
    // be read.
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.out.find("no clear found in 1 s"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("the best attempt got furthest to row "), std::string::npos) << run.out;
    EXPECT_EQ(lastLine(run.out), "tolerance 0%");
}

TEST(SolverMapCli, ABadCodeExitsWithCode2AndTheDecodersSentence) {
    const std::string good = levels::encodeMap(flatRun());
    std::string wrongSum = good;
    // Changes the last character to a different one, A or B, so the length stays right.
    wrongSum.back() = wrongSum.back() == 'A' ? 'B' : 'A';
    for (const std::string& code : {std::string("x"), good.substr(0, good.size() / 2), wrongSum}) {
        // The expected sentence is taken from the decoder itself, so the test holds the tool to
        // the same wording without a copy of it here.
        std::string sentence;
        try {
            levels::decodeMap(code);
            FAIL() << code << " decodes";
        } catch (const levels::MapCodeError& e) {
            sentence = e.what();
        }
        // The quotes hand the code over as one argument.
        const CliRun run = solve("--map '" + code + "'");
        EXPECT_EQ(run.exitCode, 2) << code;
        // The refusal goes to the error output alone.
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_EQ(run.err, "hopshot-solve: error: --map: " + sentence + "\n") << code;
    }
}

}  // namespace
