/*
 * Searches for a clearing script by repeated rollouts over an archive of places. Each pass of
 * solve either goes on with the live run or rebuilds an archived place by replaying its script,
 * then lets a new pilot add taps while the run advances and its situations are offered to the
 * archive under keyOf. A clear counts only after confirmed has played it again from the start. The
 * live run and liveScript must stay in step: the script holds the taps that led to the run's
 * state.
 */
#include "solver/Solver.h"

#include <chrono>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "levels/LevelMaps.h"
#include "solver/Archive.h"
#include "solver/GameContent.h"
#include "solver/LevelRun.h"
#include "solver/Pilot.h"

namespace solver {

namespace {

constexpr int kDecisionEvery = 3;  // frames between two looks of the pilot
constexpr int kRecordEvery = 6;    // frames between two offers to the archive
constexpr int kDoomFrames = 30;    // a place reached this shortly before a death is taken as doomed

using Clock = std::chrono::steady_clock;

// Folds two numbers into one seed, multiplying and xor-shifting so that neighbouring levels and
// clock starts give very different ones.
std::uint32_t mix(std::uint64_t a, std::uint64_t b) {
    std::uint64_t x = a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull + (a << 6) + (a >> 2));
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 29;
    return static_cast<std::uint32_t>(x);
}

int exitStage(const Observation& seen) {
    if (seen.exitTouched) return 3;
    if (seen.exitStatus == "Go") return 2;
    if (seen.exitStatus == "View") return 1;
    return 0;
}

}  // namespace

Solver::Solver(const GameContent& game, int level, std::int64_t clockMs, SolveLimits limits)
    : game_(game), level_(level), clockMs_(clockMs), limits_(limits), grid_(levels::builtInMap(level)) {}

PlaceKey Solver::keyOf(const Observation& seen) const {
    const Cell cell = seen.grounded ? grid_.standingCell(seen.at) : NavGrid::cellAt(seen.at);
    return {seen.livingEnemies(), exitStage(seen), cell.row, cell.column};
}

bool Solver::confirmed(const Script& script, const LevelRun& found, SolveProgress& effort) const {
    LevelRun again(game_, level_, clockMs_, false);
    again.runTo(script, found.outcomeFrame());
    effort.frames += again.frame();
    return again.outcome() == Outcome::Cleared && again.outcomeFrame() == found.outcomeFrame() &&
           again.loadedScene() == found.loadedScene();
}

SolveResult Solver::solve(const std::function<void(const SolveProgress&)>& onProgress) {
    const auto started = Clock::now();
    auto lastReport = started;
    auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - started).count(); };
    SolveResult result;
    SolveProgress& effort = result.effort;
    std::mt19937 rng(mix(static_cast<std::uint64_t>(clockMs_), static_cast<std::uint64_t>(level_)) ^ limits_.salt);
    // The fixed default style keeps goal distances comparable between places, whatever style a
    // rollout plays in; this pilot never decides taps.
    const Pilot measure(grid_, 0, PilotStyle{});
    Archive archive;

    auto live = std::make_unique<LevelRun>(game_, level_, clockMs_);
    Script liveScript;
    live->runTo(liveScript, 1);
    effort.frames = 1;
    {
        const Observation seen = live->observe();
        archive.offer(keyOf(seen), liveScript, 1, measure.goalDistance(seen));
        effort.bestEnemiesLeft = seen.livingEnemies();
    }
    bool continueLive = true;

    // The budget is looked at only between rollouts, so the last one may run past it.
    while (elapsed() < limits_.budgetSeconds) {
        Place* from = nullptr;
        if (!continueLive || !live) {
            from = &archive.choose(rng);
            ++from->visits;
            live = std::make_unique<LevelRun>(game_, level_, clockMs_);
            liveScript = from->script;
            live->runTo(liveScript, from->frame);
            // Replaying a prefix is simulation too, so its frames are counted here; the rollout
            // later adds only those beyond resumedAt.
            effort.frames += live->frame();
        }
        const int resumedAt = live->frame();
        const std::uint32_t seed = rng();
        std::mt19937 styleRng(seed);
        Pilot pilot(grid_, seed ^ 0x5bd1e995u, Pilot::randomStyle(styleRng));
        const int length = std::uniform_int_distribution<int>(limits_.segmentFrames, 4 * limits_.segmentFrames)(rng);
        const int end = std::min(resumedAt + length, limits_.maxFrames);
        // The pointers are held across later offers, so the archive must not move its places.
        std::vector<std::pair<Place*, int>> found;  // places this rollout added, with their frames
        for (int f = resumedAt + 1; f <= end && live->outcome() == Outcome::Playing; ++f) {
            // f counts from the level's start, so looks fall on frames 4, 7, 10 and so on wherever
            // a rollout resumed. Taps must join the script before runTo plays frame f; add drops
            // one that breaks the gap rule.
            if ((f - 1) % kDecisionEvery == 0)
                for (Button b : pilot.decide(live->observe())) liveScript.add(f, b);
            live->runTo(liveScript, f);
            if (f % kRecordEvery == 0 && live->outcome() == Outcome::Playing) {
                const Observation seen = live->observe();
                const PlaceKey key = keyOf(seen);
                if (Place* added = archive.offer(key, liveScript.before(f + 1), f, measure.goalDistance(seen)))
                    found.emplace_back(added, f);
                effort.bestEnemiesLeft = std::min(effort.bestEnemiesLeft, key.enemiesLeft);
            }
        }
        ++effort.attempts;
        effort.frames += live->frame() - resumedAt;
        effort.frontier = live->frame();
        effort.seconds = elapsed();
        const bool alive = live->outcome() == Outcome::Playing || live->outcome() == Outcome::Cleared;
        if (!alive) {
            ++effort.deaths;
            // A death at frame 100 dooms this rollout's places from frame 72 on (28 frames before)
            // and spares one at 66 (34 before).
            for (auto& [place, frame] : found)
                if (live->outcomeFrame() - frame < kDoomFrames) Archive::doom(*place);
        }
        const bool fruitful = alive && !found.empty();
        // from is null when the live run was carried on, so only the first rollout after a replay
        // credits its archived place.
        if (from && fruitful) ++from->fruitful;

        if (live->outcome() == Outcome::Cleared && confirmed(liveScript, *live, effort)) {
            result.cleared = true;
            result.script = liveScript.before(live->outcomeFrame() + 1);
            result.clearFrame = live->outcomeFrame();
            result.nextScene = live->loadedScene();
            effort.enemiesLeft = 0;
            effort.seconds = elapsed();
            return result;
        }
        // A rollout that found nothing new gives up its run, and the next pass picks a place from
        // the archive. A clear that was not confirmed is dropped here too, since its outcome is no
        // longer Playing.
        continueLive = live->outcome() == Outcome::Playing && fruitful && live->frame() < limits_.maxFrames;
        if (!continueLive) live.reset();
        else effort.enemiesLeft = live->observe().livingEnemies();

        if (onProgress && Clock::now() - lastReport > std::chrono::milliseconds(500)) {
            lastReport = Clock::now();
            onProgress(effort);
        }
    }
    if (const Place* best = archive.best()) result.furthest = best->script;
    effort.seconds = elapsed();
    return result;
}

}  // namespace solver
