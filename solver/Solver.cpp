#include "solver/Solver.h"

#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "levels/LevelMaps.h"
#include "solver/GameContent.h"
#include "solver/LevelRun.h"
#include "solver/Pilot.h"

namespace solver {

namespace {

constexpr int kDecisionEvery = 3;  // frames between two looks of the pilot

using Clock = std::chrono::steady_clock;

/// A script prefix the search stands on, with what it had reached.
struct Node {
    Script script;
    int frame = 0;
    int enemiesLeft = 0;
    float bestDistance = NavGrid::kUnreachable;
    std::string exitStatus;
    int lastProgressFrame = 0;
    int tries = 0;
};

std::uint32_t mix(std::uint64_t a, std::uint64_t b) {
    std::uint64_t x = a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull + (a << 6) + (a >> 2));
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 29;
    return static_cast<std::uint32_t>(x);
}

}  // namespace

Solver::Solver(const GameContent& game, int level, std::int64_t clockMs, SolveLimits limits)
    : game_(game), level_(level), clockMs_(clockMs), limits_(limits), grid_(levels::builtInMap(level)) {}

SolveResult Solver::solve(const std::function<void(const SolveProgress&)>& onProgress) {
    const auto started = Clock::now();
    auto lastReport = started;
    SolveResult result;
    SolveProgress& effort = result.effort;
    auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - started).count(); };

    std::vector<Node> path(1);
    {
        LevelRun probe(game_, level_, clockMs_);
        probe.runTo(path[0].script, 1);
        path[0].enemiesLeft = probe.observe().livingEnemies();
        effort.bestEnemiesLeft = path[0].enemiesLeft;
    }
    std::unique_ptr<LevelRun> live;
    std::uint64_t attemptCount = 0;
    int furthestFrame = 0;

    while (elapsed() < limits_.budgetSeconds) {
        Node& node = path.back();
        if (node.tries >= limits_.triesPerSegment && path.size() > 1) {
            path.pop_back();
            live.reset();
            continue;
        }
        ++node.tries;
        ++attemptCount;
        std::unique_ptr<LevelRun> run = std::move(live);
        if (!run) {
            run = std::make_unique<LevelRun>(game_, level_, clockMs_);
            run->runTo(node.script, node.frame);
            effort.frames += run->frame();
        }
        const int resumedAt = run->frame();
        const std::uint32_t seed = mix(mix(static_cast<std::uint64_t>(clockMs_), static_cast<std::uint64_t>(level_)), attemptCount);
        std::mt19937 styleRng(seed);
        Pilot pilot(grid_, seed ^ 0x5bd1e995u, Pilot::randomStyle(styleRng));

        Node child;
        child.script = node.script;
        child.lastProgressFrame = node.lastProgressFrame;
        child.bestDistance = node.bestDistance;
        const int end = std::min(node.frame + limits_.segmentFrames, limits_.maxFrames);
        for (int f = node.frame + 1; f <= end && run->outcome() == Outcome::Playing; ++f) {
            if ((f - 1) % kDecisionEvery == 0)
                for (Button b : pilot.decide(run->observe())) child.script.add(f, b);
            run->runTo(child.script, f);
        }
        effort.attempts = static_cast<int>(attemptCount);
        effort.frames += run->frame() - resumedAt;
        effort.seconds = elapsed();
        if (onProgress && Clock::now() - lastReport > std::chrono::milliseconds(500)) {
            lastReport = Clock::now();
            onProgress(effort);
        }

        if (run->outcome() == Outcome::Cleared) {
            result.cleared = true;
            result.script = child.script.before(run->outcomeFrame() + 1);
            result.clearFrame = run->outcomeFrame();
            result.nextScene = run->loadedScene();
            effort.frontier = run->outcomeFrame();
            effort.enemiesLeft = 0;
            return result;
        }
        if (run->outcome() != Outcome::Playing || end >= limits_.maxFrames) continue;

        const Observation seen = run->observe();
        child.frame = run->frame();
        child.enemiesLeft = seen.livingEnemies();
        child.exitStatus = seen.exitStatus;
        const float distance = pilot.goalDistance(seen);
        if (child.enemiesLeft < node.enemiesLeft || child.exitStatus != node.exitStatus) {
            child.lastProgressFrame = child.frame;
            child.bestDistance = distance;
        } else if (distance < child.bestDistance) {
            child.lastProgressFrame = child.frame;
            child.bestDistance = distance;
        }
        if (child.frame - child.lastProgressFrame > limits_.stallFrames) continue;

        effort.frontier = child.frame;
        effort.enemiesLeft = child.enemiesLeft;
        if (child.enemiesLeft < effort.bestEnemiesLeft ||
            (child.enemiesLeft == effort.bestEnemiesLeft && child.frame > furthestFrame)) {
            result.furthest = child.script;
            furthestFrame = child.frame;
        }
        effort.bestEnemiesLeft = std::min(effort.bestEnemiesLeft, child.enemiesLeft);
        path.push_back(std::move(child));
        live = std::move(run);
    }
    effort.seconds = elapsed();
    return result;
}

}  // namespace solver
