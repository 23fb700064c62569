// hopshot-solve: searches tap scripts that clear the levels, and writes them as replay files.

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "solver/Batch.h"
#include "solver/GameContent.h"
#include "solver/ReplayFile.h"
#include "solver/Solver.h"
#include "solver/SolverOptions.h"
#include "solver/TraceReplay.h"

namespace {

using namespace solver;

ReplayFile replayOf(int level, int seed, const SolveResult& result) {
    ReplayFile file;
    file.level = level;
    file.clockMs = SolverOptions::clockMsOf(seed);
    file.expectScene = result.nextScene;
    file.expectFrame = result.clearFrame;
    file.script = result.script;
    return file;
}

void printProgress(int level, int seed, const SolveProgress& p) {
    std::fprintf(stderr, "\rlevel %d seed %d: %5.1f s, %d tries, %lld frames (%.0f/s), frontier %d, enemies left %d (best %d)  ",
                 level, seed, p.seconds, p.attempts, static_cast<long long>(p.frames),
                 p.seconds > 0 ? static_cast<double>(p.frames) / p.seconds : 0.0, p.frontier, p.enemiesLeft,
                 p.bestEnemiesLeft);
}

int solveOne(const GameContent& game, const SolverOptions& o) {
    SolveLimits limits;
    limits.budgetSeconds = o.budgetSeconds;
    Solver solver(game, *o.level, SolverOptions::clockMsOf(o.seed), limits);
    const SolveResult result = solver.solve([&](const SolveProgress& p) { printProgress(*o.level, o.seed, p); });
    printProgress(*o.level, o.seed, result.effort);
    std::fprintf(stderr, "\n");
    const auto& e = result.effort;
    if (!result.cleared) {
        std::printf("level %d seed %d: not cleared in %.1f s (%lld frames simulated); best: %d enemies left\n", *o.level,
                    o.seed, e.seconds, static_cast<long long>(e.frames), e.bestEnemiesLeft);
        if (o.out) {
            ReplayFile furthest = replayOf(*o.level, o.seed, result);
            furthest.script = result.furthest;
            furthest.expectScene = "nothing";
            furthest.write(*o.out);
            std::printf("the furthest attempt is in %s\n", o.out->string().c_str());
        }
        return 1;
    }
    std::printf("level %d seed %d: cleared, %s loaded in frame %d, %zu taps, %.2f s to solve, %lld frames simulated "
                "(%.0f frames/s)\n",
                *o.level, o.seed, result.nextScene.c_str(), result.clearFrame, result.script.size(), e.seconds,
                static_cast<long long>(e.frames), e.seconds > 0 ? static_cast<double>(e.frames) / e.seconds : 0.0);
    if (o.out) replayOf(*o.level, o.seed, result).write(*o.out);
    return 0;
}

int solveAll(const GameContent& game, const SolverOptions& o) {
    SolveLimits limits;
    limits.budgetSeconds = o.budgetSeconds;
    std::vector<BatchJob> jobs;
    for (int level = 1; level <= 39; ++level)
        for (int seed = 1; seed <= SolverOptions::kSeedsPerLevel; ++seed) jobs.push_back({level, seed});
    if (!o.outDir.empty()) std::filesystem::create_directories(o.outDir);
    int unwritten = 0;
    const Batch batch(game, limits, o.jobs);
    std::fprintf(stderr, "solving %zu level runs on %d threads\n", jobs.size(), batch.threads());
    const auto started = std::chrono::steady_clock::now();
    const auto results = batch.run(jobs, [&](const BatchResult& r, int done) {
        std::fprintf(stderr, "\r%3d/%zu done; level %d seed %d %s in %.1f s        ", done, jobs.size(), r.job.level,
                     r.job.seed, r.result.cleared ? "cleared" : "NOT CLEARED", r.result.effort.seconds);
        if (!r.result.cleared || o.outDir.empty()) return;
        try {
            replayOf(r.job.level, r.job.seed, r.result).write(o.outDir / ReplayFile::fileName(r.job.level, r.job.seed));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "\nhopshot-solve: %s\n", e.what());
            ++unwritten;
        }
    });
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::fprintf(stderr, "\n");
    std::printf("level  seed  clock-ms  result     frames  taps  seconds  rollouts  simulated\n");
    long long simulated = 0;
    int cleared = 0;
    for (const BatchResult& r : results) {
        const auto& e = r.result.effort;
        simulated += e.frames;
        cleared += r.result.cleared ? 1 : 0;
        std::printf("%5d  %4d  %8lld  %-9s  %6d  %4zu  %7.2f  %8d  %9lld\n", r.job.level, r.job.seed,
                    SolverOptions::clockMsOf(r.job.seed), r.result.cleared ? "cleared" : "NOT", r.result.clearFrame,
                    r.result.script.size(), e.seconds, e.attempts, static_cast<long long>(e.frames));
    }
    std::printf("%d of %zu cleared in %.1f s wall time on %d threads; %lld frames simulated (%.0f frames/s in all)\n",
                cleared, results.size(), wall, batch.threads(), simulated, static_cast<double>(simulated) / wall);
    return cleared == static_cast<int>(results.size()) && unwritten == 0 ? 0 : 1;
}

int trace(const GameContent& game, const SolverOptions& o) {
    const ReplayFile replay = ReplayFile::read(*o.trace);
    traceReplay(game, replay.level, replay.clockMs, replay.script, o.every, stdout);
    if (replay.expectFrame > 0) std::printf("expected: %s in frame %d\n", replay.expectScene.c_str(), replay.expectFrame);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    SolverOptions options;
    try {
        options = parseSolverOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        std::fprintf(stderr, "hopshot-solve: %s\n%s", e.what(), solverUsage().c_str());
        return 2;
    }
    if (options.help) {
        std::printf("%s", solverUsage().c_str());
        return 0;
    }
    try {
        const GameContent game;
        if (options.trace) return trace(game, options);
        return options.all ? solveAll(game, options) : solveOne(game, options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hopshot-solve: %s\n", e.what());
        return 1;
    }
}
