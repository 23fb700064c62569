#pragma once

#include <cstdint>
#include <string>

#include "solver/Solver.h"

namespace solver {

class GameContent;

/// The most tolerant clear a search found.
struct TolerantClear {
    SolveResult clear;        ///< its script and clear frame; effort is that of the search that found it
    int tolerance = 0;        ///< percent of jittered plays that clear
    int searches = 0;         ///< searches run in all
    std::int64_t frames = 0;  ///< frames simulated in all: searches, centring, nudging and measuring
    double seconds = 0.0;
};

/// Searches clears a person can play: runs searches one after another (each with another salt) within the
/// budget, moves every tap of each clear found to the middle of its window, then nudges single taps a few
/// frames while that makes fewer jittered plays fail, and keeps the clear with the best tolerance. The
/// nudging is judged on other jittered plays than the ones the tolerance is measured on, so that the
/// figure is not fitted to them. Stops early once a clear holds in every jittered play.
class TolerantSearch {
public:
    TolerantSearch(const GameContent& game, int level, std::int64_t clockMs, SolveLimits limits);

    TolerantClear run();

    /// Jittered plays each nudge is judged on, unless asked otherwise. Once a clear holds in all of them
    /// the nudging stops, so a clear that holds in these but not in the measured ones needs more.
    static constexpr int kNudgePlays = 60;

    /// A clearing script after centring and nudging.
    struct Polished {
        bool cleared = false;  ///< still clears played as the replay test plays it
        Script script;
        int clearFrame = 0;
        std::string nextScene;
        int tolerance = 0;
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
