#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "solver/Archive.h"
#include "solver/NavGrid.h"
#include "solver/Observation.h"
#include "solver/Script.h"

namespace solver {

class GameContent;
class LevelRun;

/// Limits of one search.
struct SolveLimits {
    double budgetSeconds = 120.0;  ///< wall time before giving up
    int segmentFrames = 40;        ///< a rollout plays between one and four times this many frames
    int maxFrames = 7200;          ///< a script never grows past this many frames
    std::uint32_t salt = 0;        ///< another salt makes another search of the same level
};

/// Where a search stands, for a progress line.
struct SolveProgress {
    double seconds = 0.0;
    std::int64_t frames = 0;  ///< frames simulated by this search
    int attempts = 0;         ///< continuations tried
    int deaths = 0;           ///< of those, the ones that lost the character
    int frontier = 0;         ///< frame reached by the last rollout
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
/// so a script prefix stands for the state it leads to. The search keeps an archive of the situations
/// reached (enemies left, exit stage, the character's cell) with the first prefix that reached each, and
/// plays rollouts: the pilot, in a freshly drawn style, continues a prefix for a while and every new
/// situation it passes through is archived. A rollout that found something new and survived is continued
/// at once in the same level run; otherwise the next rollout starts from an archived place (mostly one
/// with the most progress, seldom tried and near its goal), replayed from the start of the level. Deaths
/// and dead ends therefore cost only the replay of a prefix that is known to be good.
class Solver {
public:
    Solver(const GameContent& game, int level, std::int64_t clockMs, SolveLimits limits);

    /// Runs until the level is cleared or the budget is spent; `onProgress` is called about twice a second.
    SolveResult solve(const std::function<void(const SolveProgress&)>& onProgress = {});

private:
    PlaceKey keyOf(const Observation& seen) const;
    /// Plays the script again from the start of the level, the way the replay test will, and checks that
    /// it clears in the same frame with the same scene.
    bool confirmed(const Script& script, const LevelRun& found, SolveProgress& effort) const;

    const GameContent& game_;
    int level_;
    std::int64_t clockMs_;
    SolveLimits limits_;
    NavGrid grid_;
};

}  // namespace solver
