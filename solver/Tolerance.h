#pragma once

#include <cstdint>
#include <vector>

#include "solver/Course.h"
#include "solver/LevelRun.h"
#include "solver/Script.h"
#include "solver/ScriptPlay.h"
#include "solver/WindowSearch.h"

namespace solver {

class GameContent;

/// How well a script holds up when a person plays it, as the search judges it: taps land a few frames
/// early or late. A play counts as cleared when it reaches the exit's next scene with no life lost, in
/// any frame. Its jittered plays are the search's own family: they choose (the nudging is judged on them,
/// the search and --polish keep the clear that clears most of them, --trace --jitter shows them to a
/// person planning a clear), so a figure of them is no figure to report. The reported tolerance is
/// HeldOut's, on plays of another family.
class Tolerance {
public:
    static constexpr int kSpread = 3;  ///< every tap moves by a whole number of frames in [-3, +3]
    static constexpr int kRuns = 100;  ///< the search's jittered plays a clear is chosen on
    static constexpr int kWindowReach = WindowSearch::kReach;  ///< the single-tap view looks this far either way

    Tolerance(const GameContent& game, const Course& course, std::int64_t clockMs);

    /// Plays the script once from the start of the level, until it is decided or the time after its
    /// last tap has run out.
    PlayEnd play(const Script& script) const;
    bool clears(const Script& script) const { return play(script).outcome == Outcome::Cleared; }
    /// The ends of the search's first `runs` jittered plays (the ones percent() counts).
    std::vector<PlayEnd> jitteredPlays(const Script& script, int runs = kRuns) const;
    /// The share of the search's first `runs` jittered plays that clear, in percent, each with every tap
    /// moved independently by a random offset in [-kSpread, +kSpread]. The offsets come from fixed seeds,
    /// so the figure repeats; the first `runs` plays are the same whatever `runs` is.
    int percent(const Script& script, int runs = kRuns) const;
    /// The ends of those of the search's jittered plays `first` .. `first + runs - 1` that fail; stops looking once
    /// `enough` have failed.
    std::vector<PlayEnd> failures(const Script& script, int first, int runs, std::size_t enough) const;
    /// The window of tap `tap` (an index into the script's taps); `script` must clear.
    TapWindow window(const Script& script, std::size_t tap) const;
    /// The window of each tap, in the script's order.
    std::vector<TapWindow> windows(const Script& script) const;
    /// The script with each tap in turn moved to the middle of its window (as far as the gap rule lets
    /// it), so that a tap late or early either way still clears. `script` must clear.
    Script centred(const Script& script) const;

    /// The offsets of the search's jittered play `run` for a script of `taps` taps: the same on every
    /// machine, and none of HeldOut::jitter's.
    static std::vector<int> jitter(int run, std::size_t taps);
    /// Frames simulated so far by this object (every play, cleared or not).
    std::int64_t frames() const { return frames_; }

private:
    const GameContent& game_;
    Course course_;
    std::int64_t clockMs_;
    mutable std::int64_t frames_ = 0;
};

}  // namespace solver
