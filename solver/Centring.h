#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "solver/Course.h"
#include "solver/Pause.h"
#include "solver/Script.h"
#include "solver/WindowSearch.h"

namespace solver {

class GameContent;

/// Moves each tap of a clearing script in turn to the middle of its window (as far as the gap rule lets
/// it), so that a tap late or early either way still clears; one play at a time.
class Centring {
public:
    /// `script` must clear.
    Centring(const GameContent& game, const Course& course, std::int64_t clockMs, const Script& script);

    /// Plays on until `pause` is due or every tap is centred; returns whether they are.
    bool step(const Pause& pause);
    /// The script as centred so far (all of it once step() has returned true).
    const Script& script() const { return out_; }
    std::int64_t frames() const { return frames_; }
    /// Taps centred so far, of script().size().
    std::size_t done() const { return tap_; }

private:
    const GameContent& game_;
    Course course_;
    std::int64_t clockMs_;
    Script out_;
    std::size_t tap_ = 0;
    std::optional<WindowSearch> search_;
    std::int64_t frames_ = 0;
};

}  // namespace solver
