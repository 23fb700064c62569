#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "levels/ClearCheck.h"
#include "levels/MapCode.h"
#include "solver/Centring.h"
#include "solver/Course.h"
#include "solver/HeldOut.h"
#include "solver/HeldOutFigure.h"
#include "solver/Pause.h"
#include "solver/Script.h"
#include "solver/ScriptPlay.h"
#include "solver/Solver.h"

namespace solver {

class GameContent;

/// What one check of a map may spend.
struct CheckLimits {
    double budgetSeconds = 20.0;   ///< the search's wall time
    std::int64_t frameBudget = 0;  ///< the search also stops after simulating this many frames (0: no limit)
    std::int64_t clockMs = 1000;   ///< the virtual clock start of every play
    int plays = HeldOut::kPlays;   ///< held-out jittered plays behind the tolerance
};

/// Checks that a person can clear a map given at run time: searches a clear with human timing (the
/// solver's rules), centres its taps, then plays it with every tap moved by up to ±3 frames, on the
/// held-out jitters (HeldOut::jitter), which neither the search nor the centring play. Works a little at a time: step() hands back between any
/// two frames, and a check stepped in slices finds what a check run whole finds.
class MapCheck {
public:
    /// `design` must keep the map's rules (one exit).
    MapCheck(const GameContent& game, const levels::MapDesign& design, CheckLimits limits);

    /// Works on until `pause` is due or the check is over; returns whether it is over. The first step
    /// starts the clock of the budget.
    bool step(const Pause& pause);
    /// Where the check stands, or its answer.
    levels::CheckReport report() const;
    /// The clear, once the check has found one and centred it.
    const Script& clear() const { return clear_; }
    /// Its held-out plays so far (all of them once the check is over).
    const HeldOutFigure& figure() const { return figure_; }

private:
    enum class Stage { Searching, Centring, Confirming, Measuring, Over };

    double elapsed() const;
    void searched();
    void centred();
    void confirmed();

    const GameContent& game_;
    Course course_;
    CheckLimits limits_;
    Stage stage_ = Stage::Searching;
    bool started_ = false;
    std::chrono::steady_clock::time_point start_;
    double seconds_ = 0.0;  // once over
    Solver search_;
    std::optional<Centring> centring_;
    std::optional<ScriptPlay> play_;
    Script clear_;
    int clearFrame_ = 0;
    std::int64_t frames_ = 0;  // after the search
    HeldOutFigure figure_;
    bool found_ = false;
};

}  // namespace solver
