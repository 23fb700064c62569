#pragma once

#include <cstdint>
#include <string>

#include "solver/HeldOutFigure.h"
#include "solver/Solver.h"

namespace solver {

class GameContent;

/// The most tolerant clear a search found.
struct TolerantClear {
    SolveResult clear;        ///< its script and clear frame; effort is that of the search that found it
    int searchTolerance = 0;  ///< percent of the search's jittered plays that clear: what it was chosen by
    HeldOutFigure tolerance;  ///< the figure to report: held-out plays, measured once it was chosen
    int searches = 0;         ///< searches run in all
    std::int64_t frames = 0;  ///< frames simulated to find it: searches, centring, nudging and choosing
    double seconds = 0.0;     ///< to find it and measure it
};

/// Searches clears a person can play: runs searches one after another (each with another salt) within the
/// budget, moves every tap of each clear found to the middle of its window, then nudges single taps a few
/// frames while that makes fewer jittered plays fail, and keeps the clear that clears most of the
/// search's jittered plays (Tolerance). All of that plays only the search's family; the kept clear's
/// reported tolerance is measured afterwards on held-out plays (HeldOut) that chose nothing. Stops early
/// once a clear holds in every one of the search's plays it is chosen on.
class TolerantSearch {
public:
    TolerantSearch(const GameContent& game, int level, std::int64_t clockMs, SolveLimits limits);

    TolerantClear run();

    /// Jittered plays each nudge is judged on, unless asked otherwise. Once a clear holds in all of them
    /// the nudging stops, so a clear that holds in these but not in the ones it is chosen on needs more.
    static constexpr int kNudgePlays = 60;
    /// The search's jittered plays the nudging is judged on start here: apart from the ones a clear is
    /// chosen on, which are fewer.
    static constexpr int kNudgeRunsFrom = 1000;

    /// A clearing script after centring and nudging.
    struct Polished {
        bool cleared = false;  ///< still clears played as the replay test plays it
        Script script;
        int clearFrame = 0;
        std::string nextScene;
        int searchTolerance = 0;  ///< percent of the search's jittered plays (Tolerance::percent) that clear
        std::int64_t frames = 0;  ///< simulated to polish and measure it
    };
    /// Centres the taps of a clearing script and nudges them for `seconds`, judged on `nudgePlays`
    /// jittered plays.
    Polished polish(const Script& script, double seconds, int nudgePlays = kNudgePlays) const;

private:
    /// Nudges taps of a clearing script until `seconds` have passed; returns the best script found and
    /// adds the frames it simulated to `frames`.
    Script nudged(const Script& script, double seconds, int plays, std::int64_t& frames) const;

    const GameContent& game_;
    int level_;
    std::int64_t clockMs_;
    SolveLimits limits_;
};

}  // namespace solver
