#include "solver/TolerantSearch.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "solver/HeldOut.h"
#include "solver/LevelRun.h"
#include "solver/Tolerance.h"

namespace solver {
namespace {

using Clock = std::chrono::steady_clock;

// After its last tap a clear has this long to reach the exit.
constexpr int kFramesAfterLastTap = 600;
// A play lost in some frame is blamed on the taps of this many frames before it.
constexpr int kBlameFrames = 90;
// A nudge moves a tap by up to this many frames.
constexpr int kNudgeReach = 6;
// Each clear found is nudged for at most this long.
constexpr double kNudgeSeconds = 25.0;

}  // namespace

TolerantSearch::TolerantSearch(const GameContent& game, int level, std::int64_t clockMs, SolveLimits limits)
    : game_(game), level_(level), clockMs_(clockMs), limits_(limits) {}

Script TolerantSearch::nudged(const Script& script, double seconds, int plays, std::int64_t& frames) const {
    const auto started = Clock::now();
    const Tolerance tolerance(game_, level_, clockMs_);
    std::mt19937 rng(static_cast<std::uint32_t>(level_ * 7919 + clockMs_));
    Script best = script;
    auto failed = tolerance.failures(best, kNudgeRunsFrom, plays, plays);
    while (!failed.empty() && best.size() > 0 &&
           std::chrono::duration<double>(Clock::now() - started).count() < seconds) {
        // Mostly a tap shortly before a failed play was lost: the one to blame is among them.
        std::size_t i = rng() % best.size();
        const int lost = failed[rng() % failed.size()].frame;
        std::vector<std::size_t> suspects;
        for (std::size_t j = 0; j < best.size(); ++j)
            if (best.taps()[j].frame <= lost && best.taps()[j].frame > lost - kBlameFrames) suspects.push_back(j);
        if (!suspects.empty() && rng() % 4 != 0) i = suspects[rng() % suspects.size()];
        // The tap dropped (many are the pilot's idle ones) or moved a few frames, or now and then a new
        // tap shortly before a play was lost (a jump or a shot the jittered plays were missing).
        const auto move = rng() % 6;
        const bool drop = move < 2;
        const bool extra = move == 2;
        const int offset = static_cast<int>(rng() % (2 * kNudgeReach + 1)) - kNudgeReach;
        Script moved;
        if (extra) {
            moved = best;
            const Button button = kButtons[rng() % kButtons.size()];
            if (!moved.add(lost - static_cast<int>(rng() % kBlameFrames), button)) continue;
        } else {
            if (!drop && offset == 0) continue;
            moved = best.without(i);
            if (!drop && !moved.add(best.taps()[i].frame + offset, best.taps()[i].button)) continue;
        }
        // Ties are taken too, so that the script drifts across flat stretches (and sheds taps); a new tap
        // has to save a play.
        const std::size_t allowed = extra ? failed.size() - 1 : failed.size();
        auto now = tolerance.failures(moved, kNudgeRunsFrom, plays, allowed + 1);
        if (now.size() <= allowed && tolerance.clears(moved)) {
            best = moved;
            failed = std::move(now);
        }
    }
    frames += tolerance.frames();
    return best;
}

TolerantSearch::Polished TolerantSearch::polish(const Script& script, double seconds, int nudgePlays) const {
    const Tolerance tolerance(game_, level_, clockMs_);
    Polished out;
    const Script better = nudged(tolerance.centred(script), seconds, nudgePlays, out.frames);
    // Played as the replay test plays it: to the scene load, past a death's countdown.
    LevelRun check(game_, level_, clockMs_, false);
    check.runTo(better, better.lastFrame() + kFramesAfterLastTap);
    out.cleared = check.outcome() == Outcome::Cleared;
    out.script = better.before(check.outcomeFrame() + 1);
    out.clearFrame = check.outcomeFrame();
    out.nextScene = check.loadedScene();
    out.searchTolerance = out.cleared ? tolerance.percent(out.script) : 0;
    out.frames += tolerance.frames();
    return out;
}

TolerantClear TolerantSearch::run() {
    const auto started = Clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - started).count(); };
    TolerantClear best;
    best.searchTolerance = -1;
    while (elapsed() < limits_.budgetSeconds && best.searchTolerance < 100) {
        SolveLimits limits = limits_;
        limits.budgetSeconds = limits_.budgetSeconds - elapsed();
        limits.salt = static_cast<std::uint32_t>(best.searches++);
        Solver solver(game_, level_, clockMs_, limits);
        SolveResult found = solver.solve();
        best.frames += found.effort.frames;
        if (!found.cleared) {
            if (best.searchTolerance < 0) best.clear = found;
            break;
        }
        const Polished polished = polish(found.script, std::min(kNudgeSeconds, limits_.budgetSeconds - elapsed()));
        best.frames += polished.frames;
        if (polished.cleared) {
            found.script = polished.script;
            found.clearFrame = polished.clearFrame;
            found.nextScene = polished.nextScene;
        }
        if (polished.cleared && polished.searchTolerance > best.searchTolerance) {
            best.clear = found;
            best.searchTolerance = polished.searchTolerance;
        }
    }
    best.searchTolerance = std::max(best.searchTolerance, 0);
    // Chosen: only now is the clear played on the held-out family, and nothing is chosen by it.
    if (best.clear.cleared) best.tolerance = HeldOut(game_, level_, clockMs_).measure(best.clear.script);
    best.seconds = elapsed();
    return best;
}

}  // namespace solver
