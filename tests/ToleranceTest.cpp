// How well a clear holds up when a person plays it: jittered taps of the search's and of the held-out
// family, each tap's window, the held-out figure and its interval, the replay header that states it, and
// the committed clears' stated tolerance.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "solver/GameContent.h"
#include "solver/HeldOut.h"
#include "solver/ReplayFile.h"
#include "solver/Script.h"
#include "solver/SolverOptions.h"
#include "solver/Tolerance.h"
#include "solver/TolerantSearch.h"

namespace {

namespace fs = std::filesystem;
using solver::Button;
using solver::HeldOut;
using solver::HeldOutFigure;
using solver::ReplayFile;
using solver::Script;
using solver::Tolerance;

const fs::path kReplayDir = fs::path(HOPSHOT_TEST_DIR) / "replays";

const solver::GameContent& game() {
    static const solver::GameContent content(HOPSHOT_CONTENT_DIR);
    return content;
}

Script scriptOf(std::initializer_list<std::pair<int, Button>> taps) {
    Script script;
    // A tap that breaks the gap rule is refused by add(), and the EXPECT reports it; otherwise a
    // test would go on with fewer taps than it lists.
    for (const auto& [frame, button] : taps) EXPECT_TRUE(script.add(frame, button));
    return script;
}

/// The committed clear of each level with the fewest frames, the shortest levels first.
std::vector<ReplayFile> shortestClears(std::size_t count) {
    std::map<int, ReplayFile> byLevel;
    for (const auto& entry : fs::directory_iterator(kReplayDir)) {
        // Other files in the folder are skipped by name before they are parsed.
        if (!entry.path().filename().string().starts_with("level_")) continue;
        const ReplayFile replay = ReplayFile::read(entry.path());
        // try_emplace leaves an existing entry alone and returns it, so the next line can compare
        // the two clears. On equal frame counts the one met first stays, and the order in which a
        // directory is listed is not specified.
        auto [it, added] = byLevel.try_emplace(replay.level, replay);
        if (!added && replay.expectFrame < it->second.expectFrame) it->second = replay;
    }
    std::vector<ReplayFile> out;
    for (auto& [level, replay] : byLevel) out.push_back(replay);
    // The map yields the clears by level number, so they still have to be ordered by length.
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.expectFrame < b.expectFrame; });
    // The min keeps resize() from growing the list, which would append empty replays when there
    // are fewer levels than asked for.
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
    // Nine frames after the Jump at 20 is too close, and so is nine before it at 11, so the rule
    // looks both ways. Exactly ten, at 30, is accepted.
    EXPECT_FALSE(script.add(29, Button::Jump));
    EXPECT_FALSE(script.add(11, Button::Jump));
    EXPECT_TRUE(script.add(30, Button::Jump));
    // One frame after a Jump, but a different button, so the rule does not apply.
    EXPECT_TRUE(script.add(21, Button::Attack));
    // Reading a script from text applies the same rule: 14 - 5 = 9 is refused.
    EXPECT_THROW(Script::fromLines("5 tap But_Run\n14 tap But_Run\n", "t"), std::runtime_error);
}

using JitterOf = std::vector<int> (*)(int run, std::size_t taps);

TEST(Jitter, EachFamilyRepeatsStaysWithinThreeFramesAndUsesEveryOffset) {
    const std::pair<const char*, JitterOf> families[] = {{"search", &Tolerance::jitter},
                                                         {"held out", &HeldOut::jitter}};
    for (const auto& [name, jitter] : families) {
        std::set<int> seen;
        for (int run = 0; run < Tolerance::kRuns; ++run) {
            const auto offsets = jitter(run, 40);
            EXPECT_EQ(offsets, jitter(run, 40)) << name;
            const auto shorter = jitter(run, 10);
            EXPECT_TRUE(std::equal(shorter.begin(), shorter.end(), offsets.begin())) << name << " run " << run;
            for (int offset : offsets) {
                EXPECT_GE(offset, -Tolerance::kSpread) << name;
                EXPECT_LE(offset, Tolerance::kSpread) << name;
                seen.insert(offset);
            }
        }
        EXPECT_EQ(seen.size(), 2u * Tolerance::kSpread + 1) << name;
        EXPECT_NE(jitter(0, 40), jitter(1, 40)) << name;
    }
}

// The reported figure holds on plays that chose nothing: none of the held-out plays is one the search
// plays, whether to choose a clear (its first plays, up to --choose-plays) or to nudge one (its plays from
// kNudgeRunsFrom on, as many as --nudge-plays asks for).
TEST(Jitter, HeldOutPlaysAreNoneOfTheSearchsPlays) {
    constexpr std::size_t kTaps = 40;  // 7^40 offsets: two plays agree only by sharing a seed
    constexpr int kSearchRuns = solver::TolerantSearch::kNudgeRunsFrom + 4000;
    std::set<std::vector<int>> search;
    for (int run = 0; run < kSearchRuns; ++run) search.insert(Tolerance::jitter(run, kTaps));
    ASSERT_EQ(search.size(), static_cast<std::size_t>(kSearchRuns));
    std::set<std::vector<int>> heldOut;
    for (int run = 0; run < HeldOut::kPlays; ++run) {
        const auto offsets = HeldOut::jitter(run, kTaps);
        EXPECT_EQ(search.count(offsets), 0u) << "held-out play " << run << " is one of the search's";
        heldOut.insert(offsets);
    }
    EXPECT_EQ(heldOut.size(), static_cast<std::size_t>(HeldOut::kPlays));
}

TEST(HeldOutFigure, PercentAndWilsonIntervalAsPublishedTablesGiveThem) {
    struct Case {
        int cleared, plays, percent;
        double low, high;
        const char* text;
    } cases[] = {
        {465, 500, 93, 90.420, 94.924, "93% (465 of 500 held-out plays; 95% interval 90.4% to 94.9%)"},
        {500, 500, 100, 99.238, 100.0, "100% (500 of 500 held-out plays; 95% interval 99.2% to 100.0%)"},
        {0, 500, 0, 0.0, 0.762, "0% (0 of 500 held-out plays; 95% interval 0.0% to 0.8%)"},
        {50, 100, 50, 40.383, 59.617, "50% (50 of 100 held-out plays; 95% interval 40.4% to 59.6%)"},
        {1, 10, 10, 1.788, 40.415, "10% (1 of 10 held-out plays; 95% interval 1.8% to 40.4%)"},
        {449, 500, 89, 86.837, 92.157, "89% (449 of 500 held-out plays; 95% interval 86.8% to 92.2%)"},  // 89.8%
        {499, 500, 99, 98.876, 99.965, "99% (499 of 500 held-out plays; 95% interval 98.9% to 100.0%)"},
    };
    for (const Case& c : cases) {
        const HeldOutFigure figure{c.cleared, c.plays};
        EXPECT_EQ(figure.percent(), c.percent) << c.text;
        EXPECT_NEAR(figure.low(), c.low, 0.001) << c.text;
        EXPECT_NEAR(figure.high(), c.high, 0.001) << c.text;
        EXPECT_EQ(figure.text(), c.text);
    }
}

TEST(ReplayHeader, CarriesToleranceSearchEffortAndAPlannedClearThroughTextAndBack) {
    ReplayFile file;
    file.level = 7;
    file.clockMs = 2000;
    file.expectScene = "Load_8";
    file.expectFrame = 400;
    file.tolerance = 93;
    file.heldOut = HeldOutFigure{465, 500};
    file.searchFrames = 123456;
    file.searchDeaths = 17;
    file.script = scriptOf({{5, Button::Run}, {40, Button::Attack}});
    const std::string text = file.text();
    EXPECT_NE(text.find("\n# tolerance 93% (465 of 500 held-out plays; 95% interval 90.4% to 94.9%)\n"),
              std::string::npos);
    const ReplayFile back = ReplayFile::parse(text, "t");
    EXPECT_EQ(back.tolerance, 93);
    EXPECT_EQ(back.heldOut, file.heldOut);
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
    // An older clear's bare figure is read as it stands, and says it is no held-out one.
    const ReplayFile bare = ReplayFile::parse(head + "# tolerance 88%\n", "t");
    EXPECT_EQ(bare.tolerance, 88);
    EXPECT_FALSE(bare.heldOut.has_value());
    EXPECT_NE(bare.text().find("\n# tolerance 88%\n"), std::string::npos);
    for (const char* bad : {
             "# tolerance 93\n",
             "# tolerance 101%\n",
             "# tolerance x%\n",
             "# tolerance\n",
             "# tolerance 95% (465 of 500 held-out plays; 95% interval 90.4% to 94.9%)\n",  // not its counts' figure
             "# tolerance 93% (465 of 500 held-out plays; 95% interval 90.0% to 99.0%)\n",  // nor their interval
             "# tolerance 93% (465 of 500 held-out plays)\n",
             "# tolerance 100% (501 of 500 held-out plays; 95% interval 99.2% to 100.0%)\n",
             "# search 5 frames\n",
             "# planned by\n",
         }) {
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
    EXPECT_EQ(parseSolverOptions({"--polish", "dir", "--choose-plays", "500"}).choosePlays, 500);
    EXPECT_TRUE(parseSolverOptions({"--restate", "dir", "--jobs", "4"}).restate.has_value());
    const std::vector<std::vector<std::string>> wrong{
        {"--tolerance", "a.txt", "--level", "3"},
        {"--tolerance", "a.txt", "--analyse", "dir"},
        {"--polish", "dir", "--level", "4"},
        {"--analyse", "dir", "--jobs", "-1"},
        {"--tolerance"},
        {"--tolerance", "a.txt", "--jitter", "3"},
        {"--trace", "a.txt", "--jitter", "-1"},
        {"--polish", "dir", "--nudge-plays", "0"},
        {"--polish", "dir", "--choose-plays", "0"},
        {"--polish", "dir", "--choose-plays", "1001"},  // the nudging's own plays start at 1000
        {"--tolerance", "a.txt", "--choose-plays", "100"},
        {"--tolerance", "a.txt", "--nudge-plays", "300"},
        {"--restate", "dir", "--polish", "dir"},
        {"--restate", "dir", "--level", "2"},
        {"--restate", "dir", "--nudge-plays", "300"},
    };
    for (const auto& args : wrong) EXPECT_THROW(parseSolverOptions(args), solver::UsageError) << args[0];
}

TEST(Tolerance, ScriptThatNeverClearsScoresNothing) {
    const Tolerance tolerance(game(), 1, 1000);
    // A single tap on Run, never followed by a jump or an attack.
    const Script idle = scriptOf({{30, Button::Run}});
    EXPECT_FALSE(tolerance.clears(idle));
    EXPECT_EQ(tolerance.percent(idle, 5), 0);
    // Five runs are offered and all would fail, as the 0 percent above shows, but the search
    // returns once it has the three it was asked for.
    const auto lost = tolerance.failures(idle, 0, 5, 3);  // looking stops at enough
    ASSERT_EQ(lost.size(), 3u);
    EXPECT_EQ(lost[0].outcome, solver::Outcome::Playing);  // the hero runs about until the time is up
}

TEST(Tolerance, TapWindowEndsWhereMovingTheTapFurtherLosesTheClear) {
    // The shortest clear keeps the many plays below quick. at(0) throws if the folder holds no
    // clear.
    const ReplayFile replay = shortestClears(1).at(0);
    const Tolerance tolerance(game(), replay.level, replay.clockMs);
    // A window is measured from a script that clears, so without this the rest would mean nothing.
    ASSERT_TRUE(tolerance.clears(replay.script));
    // The first tap whose window ends inside the reach on some side: one frame further must fail.
    for (std::size_t i = 0; i < replay.script.size(); ++i) {
        const solver::TapWindow window = tolerance.window(replay.script, i);
        EXPECT_LE(window.earliest, 0);
        EXPECT_GE(window.latest, 0);
        // A window that stops at the reach itself says only that the search went no further, not
        // that the next frame fails, so such a side cannot be used.
        const bool earlyEdge = window.earliest > -Tolerance::kWindowReach;
        const bool lateEdge = window.latest < Tolerance::kWindowReach;
        if (!earlyEdge && !lateEdge) continue;
        // Only tap i is moved and the others stay at offset 0, so a lost clear is due to this tap
        // alone.
        std::vector<int> offsets(replay.script.size(), 0);
        offsets[i] = earlyEdge ? window.earliest : window.latest;
        EXPECT_TRUE(tolerance.clears(replay.script.shifted(offsets))) << "tap " << i << " at its window's edge";
        // One frame beyond the edge and away from 0. A window starting at -4, for example, is
        // tried at -4, which has to clear, and then at -5, which has to fail.
        offsets[i] += earlyEdge ? -1 : 1;
        EXPECT_FALSE(tolerance.clears(replay.script.shifted(offsets))) << "tap " << i << " past its window";
        // One tap with a real edge is enough; the skip below is reached only when no tap has one.
        return;
    }
    GTEST_SKIP() << "every tap of " << ReplayFile::fileName(replay.level, 1) << " moves the whole reach";
}

// The search keeps a clear by its own plays and reports it on the held-out ones: what it reports is what
// HeldOut measures of the clear it kept, not the figure it chose by.
TEST(TolerantSearch, ReportsTheHeldOutFigureOfTheClearItKept) {
    solver::SolveLimits limits;
    limits.budgetSeconds = 1.0;
    const solver::TolerantClear found = solver::TolerantSearch(game(), 25, 3000, limits).run();
    ASSERT_TRUE(found.clear.cleared);
    EXPECT_EQ(found.tolerance, HeldOut(game(), 25, 3000).measure(found.clear.script));
    EXPECT_EQ(found.tolerance.plays, HeldOut::kPlays);
    EXPECT_EQ(found.searchTolerance, Tolerance(game(), 25, 3000).percent(found.clear.script));
}

// The held-out figure every committed clear states, measured again on all of its held-out plays for the
// shortest levels (the longer ones would take minutes: tools/difficulty measures them all); the small
// margin leaves room for a change to the engine that moves a rare jittered play across the line.
TEST(CommittedTolerance, ShortestLevelsHoldTheHeldOutToleranceTheirHeadersState) {
    constexpr int kMargin = 2;
    for (const ReplayFile& replay : shortestClears(3)) {
        ASSERT_TRUE(replay.heldOut.has_value()) << "level " << replay.level << " states no held-out tolerance";
        ASSERT_EQ(replay.heldOut->plays, HeldOut::kPlays) << "level " << replay.level;
        const HeldOutFigure measured = HeldOut(game(), replay.level, replay.clockMs).measure(replay.script);
        EXPECT_NEAR(measured.cleared, replay.heldOut->cleared, kMargin * HeldOut::kPlays / 100)
            << "level " << replay.level << ": " << measured.text();
    }
}

}  // namespace
