// hopshot-solve: searches tap scripts that clear the levels, and writes them as replay files.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "game/LevelCount.h"
#include "levels/MapCode.h"
#include "solver/Batch.h"
#include "solver/GameContent.h"
#include "solver/HeldOut.h"
#include "solver/MapCheck.h"
#include "solver/ReplayAnalysis.h"
#include "solver/ReplayFile.h"
#include "solver/Solver.h"
#include "solver/SolverOptions.h"
#include "solver/TolerantSearch.h"
#include "solver/TraceReplay.h"

namespace {

using namespace solver;

// A map check says where it stands this often.
constexpr double kCheckReportEveryMs = 2000.0;

// A printf-formatted line for the log.
template <class... Args>
std::string formatted(const char* format, Args... args) {
    char line[512];
    // At most 511 characters fit beside the terminator, and a longer line is cut rather than
    // overrun. The arguments go through C varargs, so strings must be passed as c_str().
    std::snprintf(line, sizeof line, format, args...);
    return line;
}

// Joins what the search found with the level and the clock it was played at, which is derived from
// the seed here just as it was for the search. The whole percent and the full held-out figure come
// from the same measurement, so the two can't disagree.
ReplayFile replayOf(int level, int seed, const TolerantClear& found) {
    const SolveResult& result = found.clear;
    ReplayFile file;
    file.level = level;
    file.clockMs = SolverOptions::clockMsOf(seed);
    file.expectScene = result.nextScene;
    file.expectFrame = result.clearFrame;
    file.tolerance = found.tolerance.percent();
    file.heldOut = found.tolerance;
    file.searchFrames = found.frames;
    file.searchDeaths = result.effort.deaths;
    file.script = result.script;
    return file;
}

// Searches one level with one seed and returns the exit code: 0 when it was cleared, 1 when not.
// `o.level` must hold a value, as it is dereferenced without a check.
int solveOne(const GameContent& game, const SolverOptions& o) {
    SolveLimits limits;
    limits.budgetSeconds = o.budgetSeconds;
    TolerantSearch search(game, *o.level, SolverOptions::clockMsOf(o.seed), limits);
    const TolerantClear found = search.run();
    const SolveResult& result = found.clear;
    const auto& e = result.effort;
    if (!result.cleared) {
        std::printf("level %d seed %d: not cleared in %.1f s (%lld frames simulated); best: %d enemies left\n",
                    *o.level, o.seed, e.seconds, static_cast<long long>(e.frames), e.bestEnemiesLeft);
        if (o.out) {
            // replayOf() fills in the fields of a clear, so those that would claim one are
            // replaced: -1 and an empty held-out figure mean no tolerance, and the script becomes
            // the furthest attempt's.
            ReplayFile furthest = replayOf(*o.level, o.seed, found);
            furthest.tolerance = -1;
            furthest.heldOut.reset();
            furthest.script = result.furthest;
            furthest.expectScene = "nothing";
            furthest.write(*o.out);
            std::printf("the furthest attempt is in %s\n", o.out->string().c_str());
        }
        return 1;
    }
    std::printf(
        "level %d seed %d: cleared, %s loaded in frame %d, %zu taps; best of %d searches (%d%% of the "
        "search's jittered plays) in %.1f s, %lld frames simulated (its search lost the character %d times)\n"
        "tolerance %s\n",
        *o.level, o.seed, result.nextScene.c_str(), result.clearFrame, result.script.size(), found.searches,
        found.searchTolerance, found.seconds, static_cast<long long>(found.frames), e.deaths,
        found.tolerance.text().c_str());
    if (o.out) replayOf(*o.level, o.seed, found).write(*o.out);
    return 0;
}

// Runs every level with each seed from 1 to kSeedsPerLevel, writes the replays as results come in
// and prints a table at the end. The exit code is 0 only if every run cleared and every replay was
// written.
int solveAll(const GameContent& game, const SolverOptions& o) {
    SolveLimits limits;
    limits.budgetSeconds = o.budgetSeconds;
    std::vector<BatchJob> jobs;
    for (int level = 1; level <= game::kLevelCount; ++level)
        for (int seed = 1; seed <= SolverOptions::kSeedsPerLevel; ++seed) jobs.push_back({level, seed});
    // Made before the batch starts, so that a folder that can't be created ends the command before
    // any search time is spent.
    if (!o.outDir.empty()) std::filesystem::create_directories(o.outDir);
    int unwritten = 0;
    const Batch batch(game, limits, o.jobs);
    engine::logInfo(formatted("solving %zu level runs on %d threads", jobs.size(), batch.threads()));
    const auto started = std::chrono::steady_clock::now();
    // Called with each result and the number done so far. It changes `unwritten`, a plain int, so
    // the calls must not overlap.
    const auto results = batch.run(jobs, [&](const BatchResult& r, int done) {
        engine::logInfo(formatted("%3d/%zu done; level %d seed %d %s, tolerance %s, %d searches in %.1f s", done,
                                  jobs.size(), r.job.level, r.job.seed,
                                  r.result.clear.cleared ? "cleared" : "NOT CLEARED", r.result.tolerance.text().c_str(),
                                  r.result.searches, r.result.seconds));
        // Without a clear there is no replay worth writing, and an empty folder option means that
        // none are wanted; the run still appears in the table.
        if (!r.result.clear.cleared || o.outDir.empty()) return;
        try {
            replayOf(r.job.level, r.job.seed, r.result).write(o.outDir / ReplayFile::fileName(r.job.level, r.job.seed));
        } catch (const std::exception& e) {
            // Caught here so that one failed write doesn't stop the other runs; the count turns
            // the exit code to 1 instead.
            engine::logError(e.what());
            ++unwritten;
        }
    });
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf(
        "level  seed  clock-ms  result     frames  taps  tolerance  95%% interval  chosen on  searches  seconds  "
        "rollouts  deaths  simulated\n");
    int cleared = 0;
    for (const BatchResult& r : results) {
        const SolveResult& clear = r.result.clear;
        const auto& e = clear.effort;
        cleared += clear.cleared ? 1 : 0;
        const HeldOutFigure& held = r.result.tolerance;
        std::printf("%5d  %4d  %8lld  %-9s  %6d  %4zu  %8d%%  %5.1f-%5.1f%%  %8d%%  %8d  %7.1f  %8d  %6d  %9lld\n",
                    r.job.level, r.job.seed, SolverOptions::clockMsOf(r.job.seed), clear.cleared ? "cleared" : "NOT",
                    clear.clearFrame, clear.script.size(), held.percent(), held.low(), held.high(),
                    r.result.searchTolerance, r.result.searches, r.result.seconds, e.attempts, e.deaths,
                    static_cast<long long>(r.result.frames));
    }
    std::printf("%d of %zu cleared in %.1f s wall time on %d threads\n", cleared, results.size(), wall,
                batch.threads());
    // Both conditions matter: with all runs cleared but one file unwritten the code is still 1.
    return cleared == static_cast<int>(results.size()) && unwritten == 0 ? 0 : 1;
}

// Checks a single map in slices, prints the verdict and, if asked, writes the taps that clear it.
// Returns 0 for a clear and 1 for every other final stage.
int checkMap(const GameContent& game, const levels::MapDesign& design, const SolverOptions& o) {
    CheckLimits limits;
    limits.budgetSeconds = o.budgetSeconds;
    limits.clockMs = SolverOptions::clockMsOf(o.seed);
    // The loop below calls step() until it returns true; each false return is used to log the
    // check's current report, after about 2000 ms of work.
    MapCheck check(game, design, limits);
    while (!check.step(Pause::after(kCheckReportEveryMs))) engine::logInfo(check.report().sentence());
    const levels::CheckReport r = check.report();
    if (r.stage != levels::CheckStage::Cleared) {
        std::printf(
            "map \"%s\": %s (%d attempts, %lld frames simulated); the best attempt %s row %d column %d "
            "(%.2f, %.2f)\ntolerance 0%%\n",
            design.name.c_str(), r.sentence().c_str(), r.attempts, static_cast<long long>(r.frames),
            r.died ? "died in" : "got furthest to", r.row, r.column, r.x, r.y);
        return 1;
    }
    if (o.out) {
        // The lines starting with # carry the command that replays the taps. The map code and the
        // clock are written into it because the taps belong to that map at that clock.
        std::ofstream file(*o.out);
        file << "# Taps that clear the map, found by hopshot-solve --map; watch them with\n"
             << "# hopshot --map " << levels::encodeMap(design) << " --fresh-store --clock-ms " << r.clockMs
             << " --input <this file>\n"
             << check.clear().toLines();
        // Output is buffered, so the flush is what brings a write error to light here. A file that
        // failed to open also fails this test, and the exception reaches main(), which logs it and
        // returns 1.
        if (!file.flush()) throw std::runtime_error("cannot write " + o.out->string());
    }
    std::printf(
        "map \"%s\": cleared in frame %d with %d taps, checked in %.1f s (%d attempts, %lld frames simulated)\n",
        design.name.c_str(), r.clearFrame, r.taps, r.seconds, r.attempts, static_cast<long long>(r.frames));
    std::printf("%s\n%d held-out jittered plays (every tap moved by -%d to +%d frames)\ntolerance %s\n",
                r.sentence().c_str(), r.plays, r.spread, r.spread, check.figure().text().c_str());
    return 0;
}

// Prints how much freedom a stored replay leaves the player: each tap's window, where the jittered
// plays fail, and the held-out figure. Only a script that doesn't clear gives exit code 1; a low
// tolerance still returns 0.
int tolerance(const GameContent& game, const SolverOptions& o) {
    const ReplayAnalysis a = ReplayAnalysis::of(game, ReplayFile::read(*o.tolerance));
    if (!a.clears) {
        std::printf("%s does not clear level %d as it stands\ntolerance 0%%\n", o.tolerance->string().c_str(),
                    a.replay.level);
        return 1;
    }
    std::printf("tap  frame  button      earliest  latest  (frames it can move alone, up to %d either way)\n",
                Tolerance::kWindowReach);
    // Windows and taps are matched by index, so both must be in the script's order. Taps are
    // numbered from 1 in print, and the offsets carry a sign: -2 and +4 mean a window of 4 + 2 + 1
    // = 7 frames.
    for (std::size_t i = 0; i < a.windows.size(); ++i) {
        const Tap& tap = a.replay.script.taps()[i];
        std::printf("%3zu  %5d  %-10s  %+8d  %+6d\n", i + 1, tap.frame, buttonName(tap.button).c_str(),
                    a.windows[i].earliest, a.windows[i].latest);
    }
    // A script without taps has no windows, and indexing with tightest() would then have nothing
    // to point at.
    if (!a.windows.empty())
        std::printf("tightest: tap %zu, a window of %d frames\n", a.tightest() + 1, a.windows[a.tightest()].width());
    std::printf(
        "the search's %d jittered plays (every tap moved by -%d to +%d frames, as --trace --jitter plays them): "
        "%d%% clear\n",
        Tolerance::kRuns, Tolerance::kSpread, Tolerance::kSpread, a.searchTolerance);
    // Where the failed plays end tells which stretch of the level is the hard one.
    std::map<std::pair<std::string, int>, int> failed;
    for (const PlayEnd& end : a.plays)
        if (end.outcome != Outcome::Cleared) ++failed[{outcomeName(end.outcome), end.frame / 60}];
    for (const auto& [where, count] : failed)
        std::printf("  %3d %s in second %d\n", count, where.first.c_str(), where.second);
    // The reported figure: plays of another family, none of which the lines above show.
    std::printf("tolerance %s\n", a.tolerance.text().c_str());
    return 0;
}

/// The solver's replay files in a folder, in name order.
std::vector<std::filesystem::path> replayFilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Other files in the folder are passed over, which matters because some callers write back
        // to every path returned: level_3.txt is taken, notes.txt is not.
        if (name.starts_with("level_") && entry.path().extension() == ".txt") files.push_back(entry.path());
    }
    // A directory iterator gives no fixed order. The sort is by characters, not by number, so
    // level_10.txt comes before level_2.txt.
    std::sort(files.begin(), files.end());
    return files;
}

/// States the held-out tolerance of a replay in its header (none when it does not clear).
void restate(const GameContent& game, ReplayFile& r) {
    // Cleared before the check, so that the early return leaves no figure from an earlier script
    // behind.
    r.heldOut.reset();
    r.tolerance = -1;
    if (!Tolerance(game, r.level, r.clockMs).clears(r.script)) return;
    r.heldOut = HeldOut(game, r.level, r.clockMs).measure(r.script);
    r.tolerance = r.heldOut->percent();
}

/// Reads every replay file of a folder, works on each on the batch's threads and writes it back.
int rewriteAll(const GameContent& game, const std::filesystem::path& folder, int jobs,
               const std::function<void(ReplayFile&)>& work) {
    // `work` changes a replay in memory and must leave its heldOut up to date, since that decides
    // both the log line and the exit code.
    const auto files = replayFilesIn(folder);
    std::vector<ReplayFile> replays;
    // All files are read before any is worked on, so an exception from a read ends the command
    // with the folder unchanged.
    for (const auto& file : files) replays.push_back(ReplayFile::read(file));
    const Batch batch(game, SolveLimits{}, jobs);
    int failed = 0;
    // The first function may run on several threads at once; each call touches only its own
    // element, so `work` needs no lock as long as it shares nothing else. The second logs the
    // replay and writes it back over the file it came from.
    batch.forEach(
        replays.size(), [&](std::size_t i) { work(replays[i]); },
        [&](std::size_t i, int done) {
            const ReplayFile& r = replays[i];
            engine::logInfo(formatted("%3d/%zu %s: tolerance %s", done, replays.size(),
                                      files[i].filename().string().c_str(),
                                      r.heldOut ? r.heldOut->text().c_str() : "none: it does not clear"));
            try {
                r.write(files[i]);
            } catch (const std::exception& e) {
                engine::logError(e.what());
                ++failed;
            }
            // A replay that doesn't clear is written back all the same, but makes the exit code 1.
            // It can be counted twice if its write failed too, which does no harm because only
            // zero or not is asked.
            if (!r.heldOut) ++failed;
        });
    return failed == 0 ? 0 : 1;
}

// Tries to improve each replay of a folder and rewrites it. A polished script replaces the old one
// only if it wins on the choosing plays; either way the figure is measured anew.
int polish(const GameContent& game, const SolverOptions& o) {
    const int plays = o.nudgePlays.value_or(TolerantSearch::kNudgePlays);
    // The choosing plays are numbered from 0 and the nudging's from 1000, so the two stay apart
    // only while this is at most 1000.
    const int choose = o.choosePlays.value_or(Tolerance::kRuns);
    return rewriteAll(game, *o.polish, o.jobs, [&](ReplayFile& r) {
        const TolerantSearch search(game, r.level, r.clockMs, SolveLimits{});
        const auto polished = search.polish(r.script, o.budgetSeconds, plays);
        // Kept as the search keeps a clear: when fewer of its own first jittered plays fail (none of
        // them the nudging's), never by the held-out figure.
        const Tolerance judge(game, r.level, r.clockMs);
        const auto failed = [&](const Script& s) {
            // The limit lies one above the number of plays, so both scripts are counted in full
            // and the comparison is fair.
            return judge.failures(s, 0, choose, static_cast<std::size_t>(choose) + 1).size();
        };
        // Strictly fewer, so a tie keeps the script on file: 8 failures against 8 changes nothing,
        // 7 against 8 replaces it. A polished script that doesn't clear is turned down before any
        // play is spent on it.
        const bool better = polished.cleared && failed(polished.script) < failed(r.script);
        // Added after the comparison, because judge.frames() has to include those plays. The
        // effort counts even when the old script stays.
        r.searchFrames += polished.frames + judge.frames();
        if (better) {
            r.script = polished.script;
            r.expectScene = polished.nextScene;
            r.expectFrame = polished.clearFrame;
        }
        // Must come after the choice, so that the header describes the script the file ends up
        // with.
        restate(game, r);
    });
}

// Measures the tolerance again for each replay and leaves its taps and expected scene as they are.
int restateAll(const GameContent& game, const SolverOptions& o) {
    return rewriteAll(game, *o.restate, o.jobs, [&](ReplayFile& r) { restate(game, r); });
}

// Analyses every replay of a folder and prints one tab-separated row for each. The files are only
// read, and the exit code is 0 even if some replays don't clear; the clears column tells.
int analyse(const GameContent& game, const SolverOptions& o) {
    const auto files = replayFilesIn(*o.analyse);
    std::vector<ReplayFile> replays;
    for (const auto& file : files) replays.push_back(ReplayFile::read(file));
    // Sized beforehand so that each thread fills its own slot without moving the others, and the
    // rows come out in file order whichever replay finishes first.
    std::vector<ReplayAnalysis> results(replays.size());
    const Batch batch(game, SolveLimits{}, o.jobs);
    const auto started = std::chrono::steady_clock::now();
    batch.forEach(
        replays.size(), [&](std::size_t i) { results[i] = ReplayAnalysis::of(game, replays[i]); },
        [&](std::size_t i, int done) {
            engine::logInfo(formatted("%3d/%zu %s: tolerance %s", done, replays.size(),
                                      files[i].filename().string().c_str(), results[i].tolerance.text().c_str()));
        });
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf(
        "level\tseed\tclears\tframes\ttaps\ttolerance\theld_out_cleared\theld_out_plays\tlow\thigh\t"
        "search_tolerance\tstated\ttightest_tap\ttightest_window\tsearch_frames\tsearch_deaths\tby_hand\n");
    long long simulated = 0;
    for (const ReplayAnalysis& a : results) {
        const auto& r = a.replay;
        simulated += a.frames;
        // Zero stands for a script with no windows, as a real one is at least 1 frame wide. The
        // tap column uses 0 the same way, since its taps count from 1.
        const int window = a.windows.empty() ? 0 : a.windows[a.tightest()].width();
        const HeldOutFigure& held = a.tolerance;
        // The seed column is the clock in whole seconds: 3000 ms prints 3.
        std::printf("%d\t%lld\t%d\t%d\t%zu\t%d\t%d\t%d\t%.1f\t%.1f\t%d\t%d\t%zu\t%d\t%lld\t%d\t%d\n", r.level,
                    static_cast<long long>(r.clockMs / 1000), a.clears ? 1 : 0, r.expectFrame, r.script.size(),
                    held.percent(), held.cleared, held.plays, held.low(), held.high(), a.searchTolerance, r.tolerance,
                    a.windows.empty() ? 0 : a.tightest() + 1, window, static_cast<long long>(r.searchFrames),
                    r.searchDeaths, r.byHand ? 1 : 0);
    }
    engine::logInfo(formatted("%zu replays analysed in %.1f s on %d threads, %lld frames simulated", results.size(),
                              wall, batch.threads(), simulated));
    return 0;
}

// Prints a stored replay's course and then what its file expects, for comparison by eye: a
// mismatch doesn't change the exit code.
int trace(const GameContent& game, const SolverOptions& o) {
    const ReplayFile replay = ReplayFile::read(*o.trace);
    // The offsets are those of the search's jittered play with that number, so a play that failed
    // in the search's count can be watched here.
    const Script script =
        o.jitter ? replay.script.shifted(Tolerance::jitter(*o.jitter, replay.script.size())) : replay.script;
    traceReplay(game, replay.level, replay.clockMs, script, o.every, stdout);
    // A replay with no positive expected frame has nothing to compare with.
    if (replay.expectFrame > 0)
        std::printf("expected: %s in frame %d\n", replay.expectScene.c_str(), replay.expectFrame);
    return 0;
}

}  // namespace

// Reads the options, loads the game's content once and hands it to the one mode chosen. Exit code
// 2 means a bad command line or map code, 1 a failed run or an exception, 0 success.
int main(int argc, char** argv) {
    engine::setLogProgram("hopshot-solve");
    SolverOptions options;
    try {
        options = parseSolverOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        // The parentheses make the right side a std::string first; without them two character
        // pointers would be added, which doesn't compile.
        engine::logError(e.what() + ("\n" + solverUsage()));
        return 2;
    }
    if (options.help) {
        std::printf("%s", solverUsage().c_str());
        return 0;
    }
    // Declared out here because it is used after its own try block. Decoding comes before the
    // content is loaded, so a bad map code is reported at once and with code 2.
    levels::MapDesign design;
    if (options.map) {
        try {
            design = levels::decodeMap(*options.map);
        } catch (const levels::MapCodeError& e) {
            engine::logError(std::string("--map: ") + e.what());
            return 2;
        }
    }
    try {
        const GameContent game(HOPSHOT_CONTENT_DIR);
        // The first option set in this order wins, so a map takes precedence over a trace. Solving
        // is what remains when none is given.
        if (options.map) return checkMap(game, design, options);
        if (options.trace) return trace(game, options);
        if (options.tolerance) return tolerance(game, options);
        if (options.analyse) return analyse(game, options);
        if (options.polish) return polish(game, options);
        if (options.restate) return restateAll(game, options);
        return options.all ? solveAll(game, options) : solveOne(game, options);
    } catch (const std::exception& e) {
        engine::logError(e.what());
        return 1;
    }
}
