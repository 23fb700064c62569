#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "solver/NavGrid.h"
#include "solver/Script.h"

namespace solver {

class GameContent;

/// Limits of one search.
struct SolveLimits {
    double budgetSeconds = 120.0;  ///< wall time before giving up
    int segmentFrames = 30;        ///< frames that one step of the search adds to the script
    int triesPerSegment = 4;       ///< continuations tried from one prefix before backing off
    int stallFrames = 900;         ///< an attempt that makes no progress for this long counts as failed
    int maxFrames = 7200;          ///< a script never grows past this many frames
};

/// Where a search stands, for a progress line.
struct SolveProgress {
    double seconds = 0.0;
    std::int64_t frames = 0;  ///< frames simulated by this search
    int attempts = 0;         ///< continuations tried
    int frontier = 0;         ///< frame reached by the current prefix
    int enemiesLeft = 0;      ///< at the current prefix's end
    int bestEnemiesLeft = 0;  ///< fewest ever seen alive
};

/// The outcome of a search.
struct SolveResult {
    bool cleared = false;
    Script script;
    int clearFrame = 0;     ///< the frame in which the exit's next scene was loaded
    std::string nextScene;  ///< that scene
    Script furthest;        ///< when not cleared: the prefix that got furthest (fewest enemies, latest frame)
    SolveProgress effort;
};

/// Searches an input script that clears one level from one clock start. The simulation repeats exactly,
/// so a script prefix stands for the state it leads to: the search grows the script segment by segment
/// from the end of its current prefix (kept running in one live level run), letting the pilot play each
/// continuation, and keeps a continuation that survives and makes progress. When the continuations from
/// a prefix keep dying (or stall), it backs off to a shorter prefix and replays it from the start of the
/// level to try again from there.
class Solver {
public:
    Solver(const GameContent& game, int level, std::int64_t clockMs, SolveLimits limits);

    /// Runs until the level is cleared or the budget is spent; `onProgress` is called about twice a second.
    SolveResult solve(const std::function<void(const SolveProgress&)>& onProgress = {});

private:
    const GameContent& game_;
    int level_;
    std::int64_t clockMs_;
    SolveLimits limits_;
    NavGrid grid_;
};

}  // namespace solver
