#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "solver/Course.h"
#include "solver/Pause.h"
#include "solver/Script.h"
#include "solver/ScriptPlay.h"

namespace solver {

class GameContent;

/// How far one tap can move, all other taps fixed, with the level still cleared: from `earliest` to
/// `latest` frames (0 is where it stands; both within ±WindowSearch::kReach).
struct TapWindow {
    int earliest = 0;
    int latest = 0;
    int width() const { return latest - earliest + 1; }
};

/// Finds the window of one tap of a clearing script: moves it a frame further earlier while the level is
/// still cleared, then later the same way, one play at a time.
class WindowSearch {
public:
    static constexpr int kReach = 12;  ///< looks this many frames either way

    /// `script` must clear; `tap` is an index into its taps.
    WindowSearch(const GameContent& game, const Course& course, std::int64_t clockMs, const Script& script,
                 std::size_t tap);

    /// Plays on until `pause` is due or the window is known; returns whether it is.
    bool step(const Pause& pause);
    TapWindow window() const { return window_; }
    std::int64_t frames() const { return frames_; }

private:
    const GameContent& game_;
    const Course& course_;
    std::int64_t clockMs_;
    const Script& script_;
    std::size_t tap_;
    TapWindow window_;
    bool later_ = false;  // looking at later frames (the earliest is known)
    bool done_ = false;
    std::optional<ScriptPlay> play_;
    std::int64_t frames_ = 0;
};

}  // namespace solver
