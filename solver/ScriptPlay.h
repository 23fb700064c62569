#pragma once

#include <cstdint>

#include "solver/Course.h"
#include "solver/LevelRun.h"
#include "solver/Pause.h"
#include "solver/Script.h"

namespace solver {

class GameContent;

/// How a play ended, and in which frame.
struct PlayEnd {
    Outcome outcome = Outcome::Playing;  ///< Playing: still in the level when its time ran out
    int frame = 0;
};

/// One play of a script from the start of a course, as the tolerance counts it: until the play is decided
/// or the time after its last tap has run out. It can be played a little at a time.
class ScriptPlay {
public:
    /// After its last tap a script has this long to reach the exit (the character runs by himself).
    static constexpr int kFramesAfterLastTap = 600;

    ScriptPlay(const GameContent& game, const Course& course, std::int64_t clockMs, const Script& script);

    /// Plays on until `pause` is due or the play is over; returns whether it is over.
    bool step(const Pause& pause);
    /// How it ended; valid once step() has returned true.
    PlayEnd end() const;
    bool cleared() const { return end().outcome == Outcome::Cleared; }
    /// Frames played so far.
    int frames() const { return run_.frame(); }

private:
    Script script_;
    LevelRun run_;
};

}  // namespace solver
