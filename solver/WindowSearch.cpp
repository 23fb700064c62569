/*
 * Replays a script with one tap shifted a frame further each time, first earlier, then later,
 * until a play fails or the reach is met. A play interrupted by the pause stays in play_, and the
 * next step() resumes it.
 */
#include "solver/WindowSearch.h"

#include <vector>

namespace solver {

WindowSearch::WindowSearch(const GameContent& game, const Course& course, std::int64_t clockMs, const Script& script,
                           std::size_t tap)
    : game_(game), course_(course), clockMs_(clockMs), script_(script), tap_(tap) {}

bool WindowSearch::step(const Pause& pause) {
    while (!done_) {
        if (!play_) {
            if (!later_ && window_.earliest <= -kReach) later_ = true;
            if (later_ && window_.latest >= kReach) {
                done_ = true;
                break;
            }
            std::vector<int> offsets(script_.size(), 0);
            // One frame past the last offset that cleared: with earliest at -2, -3 is tried; if it
            // fails, the later side begins at +1.
            offsets[tap_] = later_ ? window_.latest + 1 : window_.earliest - 1;
            play_.emplace(game_, course_, clockMs_, script_.shifted(offsets));
        }
        if (!play_->step(pause)) return false;
        frames_ += play_->frames();
        const bool cleared = play_->cleared();
        play_.reset();
        if (!later_) {
            if (cleared) --window_.earliest;
            else later_ = true;
        } else if (cleared) {
            ++window_.latest;
        } else {
            done_ = true;
        }
    }
    return true;
}

}  // namespace solver
