#pragma once

#include <cstdint>
#include <vector>

#include "solver/HeldOutFigure.h"
#include "solver/Tolerance.h"

namespace solver {

class GameContent;
class Script;

/// A clear's reported tolerance, on jittered plays that chose nothing. The plays are drawn as the
/// search's are (every tap moved by a whole number of frames in [-Tolerance::kSpread, +kSpread]), but
/// from a seed family of their own that the search, the centring and the nudging never play (Tolerance
/// plays only the search's family). Only counts come out of here, no frames of failed plays and no way to
/// trace one, so nothing can be steered by them: measure a clear once it is chosen, and report it.
class HeldOut {
public:
    static constexpr int kPlays = 500;  ///< held-out plays behind a reported figure

    HeldOut(const GameContent& game, int level, std::int64_t clockMs);

    /// How many of the first `plays` held-out plays clear (reach the exit's next scene with no life lost).
    /// The first `plays` are the same whatever `plays` is, so a smaller sample is the start of the full one.
    HeldOutFigure measure(const Script& script, int plays = kPlays) const;

    /// The offsets of held-out play `run` for a script of `taps` taps: the same on every machine, and none
    /// of Tolerance::jitter's.
    static std::vector<int> jitter(int run, std::size_t taps);
    /// Frames simulated so far by this object.
    std::int64_t frames() const { return plays_.frames(); }

private:
    Tolerance plays_;  // used only for its plain play of a script
};

}  // namespace solver
