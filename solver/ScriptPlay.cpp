/*
 * Each step gives the level run the same final frame, so a paused play resumes without bookkeeping
 * of its own.
 */
#include "solver/ScriptPlay.h"

namespace solver {

ScriptPlay::ScriptPlay(const GameContent& game, const Course& course, std::int64_t clockMs, const Script& script)
    : script_(script), run_(game, course, clockMs) {}

bool ScriptPlay::step(const Pause& pause) {
    // With no taps the last frame is 0, so the play still gets frames 1 to 600.
    return run_.runTo(script_, script_.lastFrame() + kFramesAfterLastTap, pause);
}

PlayEnd ScriptPlay::end() const {
    return {run_.outcome(), run_.outcome() == Outcome::Playing ? run_.frame() : run_.outcomeFrame()};
}

}  // namespace solver
