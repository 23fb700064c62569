// How well a clear holds up when a person plays it: jittered taps, each tap's window, the replay header
// that states the figure, and the committed clears' stated tolerance.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "solver/GameContent.h"
#include "solver/ReplayFile.h"
#include "solver/Script.h"
#include "solver/SolverOptions.h"
#include "solver/Tolerance.h"

namespace {

namespace fs = std::filesystem;
using solver::Button;
using solver::ReplayFile;
using solver::Script;
using solver::Tolerance;

const fs::path kReplayDir = fs::path(HOPSHOT_TEST_DIR) / "replays";

const solver::GameContent& game() {
    static const solver::GameContent content;
    return content;
}

Script scriptOf(std::initializer_list<std::pair<int, Button>> taps) {
    Script script;
    for (const auto& [frame, button] : taps) EXPECT_TRUE(script.add(frame, button));
    return script;
}

/// The committed clear of each level with the fewest frames, the shortest levels first.
std::vector<ReplayFile> shortestClears(std::size_t count) {
    std::map<int, ReplayFile> byLevel;
    for (const auto& entry : fs::directory_iterator(kReplayDir)) {
        if (!entry.path().filename().string().starts_with("level_")) continue;
        const ReplayFile replay = ReplayFile::read(entry.path());
        auto [it, added] = byLevel.try_emplace(replay.level, replay);
        if (!added && replay.expectFrame < it->second.expectFrame) it->second = replay;
    }
    std::vector<ReplayFile> out;
    for (auto& [level, replay] : byLevel) out.push_back(replay);
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.expectFrame < b.expectFrame; });
    out.resize(std::min(count, out.size()));
    return out;
}

TEST(ScriptShift, MovesEachTapByItsOffsetKeepsFrameOrderAndSkipsTheGapRule) {
    const Script script = scriptOf({{2, Button::Run}, {10, Button::Jump}, {12, Button::Run}, {30, Button::Attack}});
    struct Case {
        std::vector<int> offsets;
        std::string lines;
    } cases[] = {
        {{0, 0, 0, 0}, "2 tap But_Run\n10 tap But_Jump\n12 tap But_Run\n30 tap But_Attack\n"},
        {{-3, 3, -3, 3}, "1 tap But_Run\n9 tap But_Run\n13 tap But_Jump\n33 tap But_Attack\n"},   // frame 1 at least
        {{3, 0, -2, -3}, "5 tap But_Run\n10 tap But_Run\n10 tap But_Jump\n27 tap But_Attack\n"},  // button order
    };
    for (const Case& c : cases) EXPECT_EQ(script.shifted(c.offsets).toLines(), c.lines);
    EXPECT_EQ(script.without(1).toLines(), "2 tap But_Run\n12 tap But_Run\n30 tap But_Attack\n");
}

TEST(ScriptShift, GapRuleIsTenFramesPerButton) {
    Script script;
    EXPECT_TRUE(script.add(20, Button::Jump));
    EXPECT_FALSE(script.add(29, Button::Jump));
    EXPECT_FALSE(script.add(11, Button::Jump));
    EXPECT_TRUE(script.add(30, Button::Jump));
    EXPECT_TRUE(script.add(21, Button::Attack));
    EXPECT_THROW(Script::fromLines("5 tap But_Run\n14 tap But_Run\n", "t"), std::runtime_error);
}

TEST(Jitter, RepeatsStaysWithinThreeFramesAndUsesEveryOffset) {
    std::set<int> seen;
    for (int run = 0; run < Tolerance::kRuns; ++run) {
        const auto offsets = Tolerance::jitter(run, 40);
        EXPECT_EQ(offsets, Tolerance::jitter(run, 40));
        const auto shorter = Tolerance::jitter(run, 10);
        EXPECT_TRUE(std::equal(shorter.begin(), shorter.end(), offsets.begin())) << "run " << run;
        for (int offset : offsets) {
            EXPECT_GE(offset, -Tolerance::kSpread);
            EXPECT_LE(offset, Tolerance::kSpread);
            seen.insert(offset);
        }
    }
    EXPECT_EQ(seen.size(), 2u * Tolerance::kSpread + 1);
    EXPECT_NE(Tolerance::jitter(0, 40), Tolerance::jitter(1, 40));
}

TEST(ReplayHeader, CarriesToleranceSearchEffortAndAPlannedClearThroughTextAndBack) {
    ReplayFile file;
    file.level = 7;
    file.clockMs = 2000;
    file.expectScene = "Load_8";
    file.expectFrame = 400;
    file.tolerance = 93;
    file.searchFrames = 123456;
    file.searchDeaths = 17;
    file.script = scriptOf({{5, Button::Run}, {40, Button::Attack}});
    const std::string text = file.text();
    EXPECT_NE(text.find("\n# tolerance 93%\n"), std::string::npos);
    const ReplayFile back = ReplayFile::parse(text, "t");
    EXPECT_EQ(back.tolerance, 93);
    EXPECT_EQ(back.searchFrames, 123456);
    EXPECT_EQ(back.searchDeaths, 17);
    EXPECT_EQ(back.text(), text);

    EXPECT_FALSE(back.byHand);
    EXPECT_NE(text.find("found by hopshot-solve"), std::string::npos);

    // A clear a person planned says so, and keeps saying so when it is polished and written again.
    file.byHand = true;
    const std::string planned = file.text();
    EXPECT_EQ(planned.find("found by hopshot-solve"), std::string::npos);
    EXPECT_NE(planned.find("\n# planned by hand\n"), std::string::npos);
    const ReplayFile again = ReplayFile::parse(planned, "t");
    EXPECT_TRUE(again.byHand);
    EXPECT_EQ(again.text(), planned);

    const std::string head = "# level 7\n# clock-ms 2000\n# expect Load_8 at frame 400\n";
    EXPECT_EQ(ReplayFile::parse(head, "t").tolerance, -1);
    EXPECT_FALSE(ReplayFile::parse(head, "t").byHand);
    for (const char* bad :
         {"# tolerance 93\n", "# tolerance 101%\n", "# tolerance x%\n", "# search 5 frames\n", "# planned by\n"}) {
        try {
            ReplayFile::parse(head + bad, "odd.txt");
            ADD_FAILURE() << "accepted " << bad;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("odd.txt"), std::string::npos) << e.what();
        }
    }
}

TEST(ToleranceOptions, FileCommandsTakeTheLevelFromTheHeaderAndComeOneAtATime) {
    using solver::parseSolverOptions;
    EXPECT_TRUE(parseSolverOptions({"--tolerance", "a.txt"}).tolerance.has_value());
    EXPECT_TRUE(parseSolverOptions({"--analyse", "dir", "--jobs", "2"}).analyse.has_value());
    EXPECT_EQ(parseSolverOptions({"--trace", "a.txt", "--jitter", "7"}).jitter, 7);
    EXPECT_EQ(parseSolverOptions({"--polish", "dir", "--budget", "30"}).budgetSeconds, 30.0);
    EXPECT_FALSE(parseSolverOptions({"--polish", "dir"}).nudgePlays.has_value());
    EXPECT_EQ(parseSolverOptions({"--polish", "dir", "--nudge-plays", "300"}).nudgePlays, 300);
    const std::vector<std::vector<std::string>> wrong{
        {"--tolerance", "a.txt", "--level", "3"},
        {"--tolerance", "a.txt", "--analyse", "dir"},
        {"--polish", "dir", "--level", "4"},
        {"--analyse", "dir", "--jobs", "-1"},
        {"--tolerance"},
        {"--tolerance", "a.txt", "--jitter", "3"},
        {"--trace", "a.txt", "--jitter", "-1"},
        {"--polish", "dir", "--nudge-plays", "0"},
        {"--tolerance", "a.txt", "--nudge-plays", "300"},
    };
    for (const auto& args : wrong) EXPECT_THROW(parseSolverOptions(args), solver::UsageError) << args[0];
}

TEST(Tolerance, ScriptThatNeverClearsScoresNothing) {
    const Tolerance tolerance(game(), 1, 1000);
    const Script idle = scriptOf({{30, Button::Run}});
    EXPECT_FALSE(tolerance.clears(idle));
    EXPECT_EQ(tolerance.percent(idle, 5), 0);
    const auto lost = tolerance.failures(idle, 0, 5, 3);  // looking stops at enough
    ASSERT_EQ(lost.size(), 3u);
    EXPECT_EQ(lost[0].outcome, solver::Outcome::Playing);  // the hero runs about until the time is up
}

TEST(Tolerance, TapWindowEndsWhereMovingTheTapFurtherLosesTheClear) {
    const ReplayFile replay = shortestClears(1).at(0);
    const Tolerance tolerance(game(), replay.level, replay.clockMs);
    ASSERT_TRUE(tolerance.clears(replay.script));
    // The first tap whose window ends inside the reach on some side: one frame further must fail.
    for (std::size_t i = 0; i < replay.script.size(); ++i) {
        const solver::TapWindow window = tolerance.window(replay.script, i);
        EXPECT_LE(window.earliest, 0);
        EXPECT_GE(window.latest, 0);
        const bool earlyEdge = window.earliest > -Tolerance::kWindowReach;
        const bool lateEdge = window.latest < Tolerance::kWindowReach;
        if (!earlyEdge && !lateEdge) continue;
        std::vector<int> offsets(replay.script.size(), 0);
        offsets[i] = earlyEdge ? window.earliest : window.latest;
        EXPECT_TRUE(tolerance.clears(replay.script.shifted(offsets))) << "tap " << i << " at its window's edge";
        offsets[i] += earlyEdge ? -1 : 1;
        EXPECT_FALSE(tolerance.clears(replay.script.shifted(offsets))) << "tap " << i << " past its window";
        return;
    }
    GTEST_SKIP() << "every tap of " << ReplayFile::fileName(replay.level, 1) << " moves the whole reach";
}

// The stated figure of the shortest levels' clears, measured again; the small margin leaves room for a
// change to the engine that moves a rare jittered play across the line.
TEST(CommittedTolerance, ShortestLevelsHoldTheToleranceTheirHeadersState) {
    constexpr int kMargin = 2;
    for (const ReplayFile& replay : shortestClears(3)) {
        ASSERT_GE(replay.tolerance, 0) << "level " << replay.level << " states no tolerance";
        const Tolerance tolerance(game(), replay.level, replay.clockMs);
        EXPECT_NEAR(tolerance.percent(replay.script), replay.tolerance, kMargin) << "level " << replay.level;
    }
}

}  // namespace
