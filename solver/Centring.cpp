/*
 * Recentres a script's taps one after another, keeping the result in out_. Each tap's window is
 * measured against the script as already shifted by the taps before it. The running search stays
 * in search_, so a step() cut short by the pause resumes it.
 */
#include "solver/Centring.h"

namespace solver {

Centring::Centring(const GameContent& game, const Course& course, std::int64_t clockMs, const Script& script)
    : game_(game), course_(course), clockMs_(clockMs), out_(script) {}

bool Centring::step(const Pause& pause) {
    while (tap_ < out_.size()) {
        if (!search_) search_.emplace(game_, course_, clockMs_, out_, tap_);
        if (!search_->step(pause)) return false;
        frames_ += search_->frames();
        const TapWindow around = search_->window();
        search_.reset();
        const Tap tap = out_.taps()[tap_];
        // Nearest the middle first; a move the gap rule forbids gives way to the next nearest.
        const int middle = (around.earliest + around.latest) / 2;
        for (int step = 0; step <= WindowSearch::kReach; ++step) {
            // Walks back from the middle toward the tap's own frame: a window of -1 to 5 gives
            // middle 2, so 2 and then 1 are tried, and 0 ends the loop with the tap unmoved.
            const int offset = middle + (middle > 0 ? -step : step);
            if (offset == 0 || offset < around.earliest || offset > around.latest) break;
            Script moved = out_.without(tap_);
            if (moved.add(tap.frame + offset, tap.button)) {
                out_ = moved;
                break;
            }
        }
        ++tap_;
    }
    return true;
}

}  // namespace solver
