// The clear check of a map made at run time: the solver searches it, centres the clear and plays it with
// jittered taps; whole or in slices, on a thread, cancelled.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "MapFixtures.h"
#include "engine/HeadlessSession.h"
#include "engine/MemorySettingsStore.h"
#include "levels/ClearCheck.h"
#include "levels/MapCode.h"
#include "solver/Course.h"
#include "solver/GameContent.h"
#include "solver/LevelRun.h"
#include "solver/MapCheck.h"
#include "solver/NavGrid.h"
#include "solver/SlicedCheck.h"
#include "solver/ThreadedCheck.h"

namespace {

using levels::CheckReport;
using levels::CheckStage;
using levels::MapDesign;

// Loaded on the first call and kept until the program ends, so the tests share one copy and
// references handed to checks and sessions stay valid.
const solver::GameContent& game() {
    static const solver::GameContent content(HOPSHOT_CONTENT_DIR);
    return content;
}

CheckReport run(solver::MapCheck& check) {
    // step() returns true once the check is over; with a pause that never comes nothing cuts the
    // work into slices.
    while (!check.step(solver::Pause::never())) {}
    return check.report();
}

// In slices of about a millisecond, as the browser runs it between frames.
CheckReport runSliced(solver::MapCheck& check) {
    // The same loop, with step() giving control back whenever its slice is used up and picking up
    // from there on the next call.
    while (!check.step(solver::Pause::after(1.0))) {}
    return check.report();
}

// Polls both kinds of check through their common interface until the report is final. The short
// sleep leaves processor time to a check that works on its own thread.
CheckReport untilOver(levels::ClearCheck& check) {
    CheckReport report = check.poll(2.0);
    while (!report.over()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        report = check.poll(2.0);
    }
    return report;
}

TEST(CheckReport, SaysWhatTheCheckFound) {
    // Fixed plays, spread, budget and progress, so that the cases differ just in what chooses the
    // sentence.
    auto report = [](CheckStage stage, int tolerance, int cleared, double seconds) {
        CheckReport r;
        r.stage = stage;
        r.tolerance = tolerance;
        r.cleared = cleared;
        r.plays = 500;
        r.spread = 3;
        r.seconds = seconds;
        r.budgetSeconds = 20;
        r.done = 4;
        r.total = 12;
        return r;
    };
    // The percentage is used from 1 up: 435 of 500 is 87%, 7 of 500 is 1.4% and reads 1%. 3 of 500
    // is 0.6%, a tolerance of 0, so the plays themselves are named. Seconds are rounded, 19.6 to
    // 20 and 4.2 to 4. With 4 done, centring names the tap in hand, the fifth, while measuring
    // names the plays finished.
    const std::pair<CheckReport, std::string> cases[] = {
        {report(CheckStage::Cleared, 87, 435, 30),
         "a person can clear this: 87% of plays with \u00b13-frame jitter clear it"},
        {report(CheckStage::Cleared, 1, 7, 30),
         "a person can clear this: 1% of plays with \u00b13-frame jitter clear it"},
        {report(CheckStage::Cleared, 0, 3, 30),
         "a clear was found, but 3 of 500 plays with \u00b13-frame jitter clear it"},
        {report(CheckStage::Cleared, 0, 0, 30),
         "a clear was found, but none of 500 plays with \u00b13-frame jitter clear it"},
        {report(CheckStage::NoClear, 0, 0, 19.6), "no clear found in 20 s"},
        {report(CheckStage::Searching, 0, 0, 4.2), "checking: 4 s of 20"},
        {report(CheckStage::Centring, 0, 0, 4.2), "found a clear: centring tap 5 of 12"},
        {report(CheckStage::Measuring, 0, 0, 4.2), "found a clear: playing it 4 of 12 times"},
        {report(CheckStage::Cancelled, 0, 0, 4.2), "check cancelled"},
    };
    for (const auto& [r, sentence] : cases) EXPECT_EQ(r.sentence(), sentence);
}

// Follows one check to its end, compares the report with the clear and the figure the check holds,
// then plays the clear again in a run of its own.
TEST(MapCheck, ClearsAShortMapAndMeasuresTheClearOnJitteredPlays) {
    solver::CheckLimits limits;
    limits.budgetSeconds = 60;
    solver::MapCheck check(game(), flatRun(), limits);
    const CheckReport report = run(check);
    ASSERT_EQ(report.stage, CheckStage::Cleared) << report.sentence();
    EXPECT_GE(report.taps, 1);  // the step is in his way: he has to jump
    EXPECT_EQ(report.replay, check.clear().toLines());
    EXPECT_EQ(report.clockMs, limits.clockMs);
    EXPECT_EQ(report.plays, limits.plays);
    EXPECT_EQ(report.cleared, check.figure().cleared);
    EXPECT_EQ(report.tolerance, check.figure().percent());
    // low and high are the ends of a range around the measured share, so tolerance must lie within
    // them, edges included.
    EXPECT_LE(report.low, report.tolerance);
    EXPECT_GE(report.high, report.tolerance);
    EXPECT_EQ(report.sentence(), "a person can clear this: " + std::to_string(report.tolerance) +
                                     "% of plays with \u00b13-frame jitter clear it");

    // The clear, played as the game plays a map given at run time, leaves the level in its frame.
    solver::LevelRun replay(game(), solver::Course::of(flatRun()), limits.clockMs, false);
    replay.runTo(check.clear(), report.clearFrame);
    EXPECT_EQ(replay.outcome(), solver::Outcome::Cleared);
    EXPECT_EQ(replay.outcomeFrame(), report.clearFrame);
    EXPECT_EQ(replay.loadedScene(), "Main");
}

TEST(MapCheck, AMapWithoutAClearSaysSoAndWhereTheBestAttemptDiedOrGot) {
    struct Case {
        const char* name;
        MapDesign design;
        bool died;
    };
    const Case cases[] = {
        {"nothing kills him", exitOutOfReach(), false},
        {"walkers kill him", exitOutOfReachPastWalkers(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        solver::CheckLimits limits;
        limits.budgetSeconds = 600;
        // The frame budget is meant to end this search, with the time budget set very high. The
        // amount of searching then does not depend on how fast the machine is.
        limits.frameBudget = 150000;
        solver::MapCheck check(game(), c.design, limits);
        const CheckReport report = run(check);
        ASSERT_EQ(report.stage, CheckStage::NoClear) << report.sentence();
        // Not an exact match: the search may run somewhat past its budget before it stops.
        EXPECT_GE(report.frames, limits.frameBudget);
        EXPECT_TRUE(report.replay.empty());
        // rfind with position 0 looks at the start of the text alone, so this tests the prefix.
        // The seconds after it vary from run to run.
        EXPECT_EQ(report.sentence().rfind("no clear found in ", 0), 0u) << report.sentence();
        EXPECT_EQ(report.died, c.died);
        // The place is a cell of the map below the exit's ledge, and the point is in it.
        EXPECT_GT(report.row, 4);
        // Rows count from 0 and end before kMapRows, whereas the columns checked below run up to
        // and including kMapColumns.
        EXPECT_LT(report.row, levels::kMapRows);
        EXPECT_GE(report.column, solver::NavGrid::kFirstColumn);
        EXPECT_LE(report.column, levels::kMapColumns);
        // Turns the reported point back into a cell, so the point and the row and column cannot
        // describe different places.
        EXPECT_EQ(solver::NavGrid::cellAt({report.x, report.y}), (solver::Cell{report.row, report.column}));
    }
}

TEST(MapCheck, InSlicesFindsWhatItFindsWhole) {
    solver::CheckLimits limits;
    limits.budgetSeconds = 600;
    // Limited by frames, since slicing changes how long a check takes; a limit in seconds could
    // stop the two at different points.
    limits.frameBudget = 60000;
    for (const MapDesign& design : {flatRun(), exitOutOfReachPastWalkers()}) {
        // Two separate checks, because each keeps its progress and result in itself. One design
        // has a clear and the other has none, so both endings are compared.
        solver::MapCheck whole(game(), design, limits);
        solver::MapCheck sliced(game(), design, limits);
        const CheckReport a = run(whole);
        const CheckReport b = runSliced(sliced);
        EXPECT_EQ(a.stage, b.stage);
        // Equal frames and attempts show that a pause neither drops nor repeats work, which an
        // equal outcome alone would not prove.
        EXPECT_EQ(a.frames, b.frames);
        EXPECT_EQ(a.attempts, b.attempts);
        EXPECT_EQ(a.replay, b.replay);
        EXPECT_EQ(a.tolerance, b.tolerance);
        EXPECT_EQ(a.row, b.row);
        EXPECT_EQ(a.column, b.column);
    }
}

// Both kinds get the same design and the same seconds, and must agree on the taps, the frame of
// the clear and the number of frames searched, not just on the verdict.
TEST(ClearChecks, OnAThreadAndInSlicesGiveTheSameAnswer) {
    solver::ThreadedCheck threaded(game().content(), game().registry());
    solver::SlicedCheck sliced(game().content(), game().registry());
    threaded.start(flatRun(), 60);
    sliced.start(flatRun(), 60);
    const CheckReport a = untilOver(threaded);
    const CheckReport b = untilOver(sliced);
    ASSERT_EQ(a.stage, CheckStage::Cleared) << a.sentence();
    EXPECT_EQ(b.stage, CheckStage::Cleared) << b.sentence();
    EXPECT_EQ(a.replay, b.replay);
    EXPECT_EQ(a.clearFrame, b.clearFrame);
    EXPECT_EQ(a.tolerance, b.tolerance);
    EXPECT_EQ(a.frames, b.frames);
}

TEST(ClearChecks, OnAThreadBesideTheGamesOwnEngineFindsWhatItFindsAlone) {
    solver::MapCheck alone(game(), flatRun(), solver::CheckLimits{});
    // Finished before the thread starts, so the expected result comes from a check with nothing
    // running beside it.
    const CheckReport expected = run(alone);
    solver::ThreadedCheck threaded(game().content(), game().registry());
    threaded.start(flatRun(), solver::CheckLimits{}.budgetSeconds);
    // The game plays on meanwhile, on the same content and behaviours.
    engine::MemorySettingsStore store;
    // Built on the same content and registry objects that the thread is using, so state shared
    // between the two engines would show up as a different result.
    engine::HeadlessSession session(game().content(), game().registry(), store, engine::HeadlessConfig{});
    session.start("Level_1");
    CheckReport report = threaded.poll(0.0);
    // The game runs a frame between polls for as long as the check lasts. A tap every 50 frames
    // keeps the player jumping, so the level does real work meanwhile.
    for (int frame = 0; !report.over(); ++frame) {
        if (frame % 50 == 0) session.tap("But_Jump");
        session.runFrame();
        report = threaded.poll(0.0);
    }
    ASSERT_EQ(report.stage, CheckStage::Cleared) << report.sentence();
    EXPECT_EQ(report.replay, expected.replay);
    EXPECT_EQ(report.tolerance, expected.tolerance);
    EXPECT_EQ(report.frames, expected.frames);
}

// Cancels each kind in the middle of its search and then makes sure that its frame count stands
// still.
TEST(ClearChecks, CancelStopsTheCheckAndNothingRunsOn) {
    solver::ThreadedCheck threaded(game().content(), game().registry());
    solver::SlicedCheck sliced(game().content(), game().registry());
    // The casts give both pointers the base type, without which the element type of the braced
    // list cannot be deduced.
    for (levels::ClearCheck* check :
         {static_cast<levels::ClearCheck*>(&threaded), static_cast<levels::ClearCheck*>(&sliced)}) {
        // With the exit out of reach no clear can end the search before it is cancelled.
        check->start(exitOutOfReach(), 600);
        CheckReport report = check->poll(2.0);
        // Waits for three attempts, so that the cancel hits a search that is under way and not one
        // that has yet to begin.
        while (report.attempts < 3) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            report = check->poll(2.0);
        }
        EXPECT_EQ(report.stage, CheckStage::Searching);
        check->cancel();
        const CheckReport cancelled = check->poll(2.0);
        EXPECT_EQ(cancelled.stage, CheckStage::Cancelled);
        // Time in which a worker that had not stopped would search further. The later report must
        // show the same frames, though it is polled once more.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const CheckReport later = check->poll(2.0);
        EXPECT_EQ(later.stage, CheckStage::Cancelled);
        EXPECT_EQ(later.frames, cancelled.frames);
        EXPECT_EQ(later.sentence(), "check cancelled");
    }
}

}  // namespace
