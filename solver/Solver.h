#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/Vec2.h"
#include "solver/Archive.h"
#include "solver/Course.h"
#include "solver/NavGrid.h"
#include "solver/Observation.h"
#include "solver/Pause.h"
#include "solver/Pilot.h"
#include "solver/Script.h"

namespace solver {

class GameContent;
class LevelRun;

/// Limits of one search.
struct SolveLimits {
    double budgetSeconds = 120.0;  ///< wall time before giving up, from the search's first step
    int segmentFrames = 40;        ///< a rollout plays between one and four times this many frames
    int maxFrames = 7200;          ///< a script never grows past this many frames
    std::uint32_t salt = 0;        ///< another salt makes another search of the same level
    /// Gives up once this many frames have been simulated (0: no such limit). Unlike the wall time, the
    /// same on every machine and however the search is sliced.
    std::int64_t frameBudget = 0;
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

/// Where an attempt of the search lost the character.
struct DeathPlace {
    engine::Vec2 at;  ///< the character's centre in world units
    Cell cell;        ///< the cell holding it
    int frame = 0;
    int enemiesLeft = 0;
};

/// The outcome of a search.
struct SolveResult {
    bool cleared = false;
    Script script;
    int clearFrame = 0;     ///< the frame in which the exit's next scene was loaded
    std::string nextScene;  ///< that scene
    Script furthest;        ///< when not cleared: the prefix that got furthest (fewest enemies, latest frame)
    Cell furthestCell;      ///< where the character was at that prefix's end
    /// Of the attempts that lost the character, the one with the most progress when it was lost (fewest
    /// enemies left, exit furthest open, then nearest the pilot's goal); none when no attempt was lost.
    std::optional<DeathPlace> bestDeath;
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
///
/// The search can be run whole (solve) or a little at a time (step), handing back between any two frames:
/// either way it plays the same rollouts in the same order.
class Solver {
public:
    Solver(const GameContent& game, const Course& course, std::int64_t clockMs, SolveLimits limits);
    ~Solver();

    /// Runs until the level is cleared or the budget is spent; `onProgress` is called about twice a second.
    SolveResult solve(const std::function<void(const SolveProgress&)>& onProgress = {});

    /// Searches on until `pause` is due or the search is over (cleared, or the budget spent); returns
    /// whether it is over. The first step starts the budget's clock.
    bool step(const Pause& pause);
    /// Where the search stands; the whole result once step() has returned true.
    const SolveResult& result() const { return result_; }

private:
    enum class Phase { Begin, Choose, Replay, Rollout, Confirm, Over };

    PlaceKey keyOf(const Observation& seen) const;
    double elapsed() const;
    bool spent() const;
    void begin();
    void beginRollout();
    /// Plays the next frame of the rollout.
    void rolloutFrame();
    /// Counts the rollout just played; true when it cleared and has to be confirmed.
    bool endRollout();
    /// Plays the clear again from the start of the level, the way the replay test will; true once done.
    bool confirm(const Pause& pause);
    /// Decides whether the next rollout continues the live run, and reports progress.
    void afterRollout();
    void finish();
    void noteDeath();

    const GameContent& game_;
    Course course_;
    std::int64_t clockMs_;
    SolveLimits limits_;
    NavGrid grid_;
    Pilot measure_;

    Phase phase_ = Phase::Begin;
    std::chrono::steady_clock::time_point started_;
    std::chrono::steady_clock::time_point lastReport_;
    std::function<void(const SolveProgress&)> onProgress_;
    SolveResult result_;
    std::mt19937 rng_;
    Archive archive_;
    std::unique_ptr<LevelRun> live_;
    Script liveScript_;
    bool continueLive_ = true;
    Place* from_ = nullptr;
    std::optional<Pilot> pilot_;
    int resumedAt_ = 0;
    int nextFrame_ = 0;  // of the rollout
    int endFrame_ = 0;
    std::vector<std::pair<Place*, int>> found_;  // places this rollout added, with their frames
    std::unique_ptr<LevelRun> again_;            // the confirming play
    int bestDeathProgress_ = 0;
    float bestDeathDistance_ = 0.0f;
};

}  // namespace solver
