#pragma once

#include <cstdint>
#include <vector>

#include "solver/HeldOutFigure.h"
#include "solver/ReplayFile.h"
#include "solver/Tolerance.h"

namespace solver {

class GameContent;

/// What a committed clear asks of a person: its tolerance and every tap's window.
struct ReplayAnalysis {
    ReplayFile replay;
    bool clears = false;         ///< played unmoved, it clears
    HeldOutFigure tolerance;     ///< the reported figure: HeldOut's plays that clear
    int searchTolerance = 0;     ///< percent of the search's first Tolerance::kRuns jittered plays that clear
    std::vector<PlayEnd> plays;  ///< those plays' ends (where a person planning the clear looks)
    std::vector<TapWindow> windows;
    std::int64_t frames = 0;  ///< frames simulated to work this out

    /// The index of the tap with the narrowest window (the earliest of equals); 0 without taps.
    std::size_t tightest() const;
    double seconds() const { return replay.expectFrame / 60.0; }
    double tapsPerSecond() const;

    static ReplayAnalysis of(const GameContent& game, const ReplayFile& replay);
};

}  // namespace solver
