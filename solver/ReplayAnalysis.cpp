/*
 * Replays a stored clear and gathers how much its taps may move before it fails. The jittered
 * plays, tap windows and held-out figure are worked out only if the unmoved script clears;
 * otherwise they keep their defaults.
 */
#include "solver/ReplayAnalysis.h"

#include <algorithm>

#include "solver/HeldOut.h"

namespace solver {

std::size_t ReplayAnalysis::tightest() const {
    std::size_t out = 0;
    for (std::size_t i = 1; i < windows.size(); ++i)
        if (windows[i].width() < windows[out].width()) out = i;
    return out;
}

double ReplayAnalysis::tapsPerSecond() const {
    return replay.expectFrame > 0 ? static_cast<double>(replay.script.size()) / seconds() : 0.0;
}

ReplayAnalysis ReplayAnalysis::of(const GameContent& game, const ReplayFile& replay) {
    ReplayAnalysis out;
    out.replay = replay;
    const Tolerance tolerance(game, replay.level, replay.clockMs);
    out.clears = tolerance.clears(replay.script);
    if (out.clears) {
        out.plays = tolerance.jitteredPlays(replay.script);
        const auto cleared = std::count_if(out.plays.begin(), out.plays.end(),
                                           [](const PlayEnd& end) { return end.outcome == Outcome::Cleared; });
        // Adding half the divisor rounds to the nearest percent: 183 clears out of 200 runs would
        // give (18300 + 100) / 200 = 92.
        out.searchTolerance = static_cast<int>((100 * cleared + Tolerance::kRuns / 2) / Tolerance::kRuns);
        out.windows = tolerance.windows(replay.script);
    }
    const HeldOut heldOut(game, replay.level, replay.clockMs);
    if (out.clears) out.tolerance = heldOut.measure(replay.script);
    // Read last, after both objects have simulated their plays.
    out.frames = tolerance.frames() + heldOut.frames();
    return out;
}

}  // namespace solver
