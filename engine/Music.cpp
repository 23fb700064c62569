#include "engine/Music.h"

namespace engine {

void Music::want(const std::string& track) {
    if (!track.empty()) wanted_ = track;
}

void Music::apply(bool on, bool held) {
    if (!on || wanted_.empty()) {
        stop();
        return;
    }
    if (playing_ != wanted_) {
        if (held) {
            stop();  // the new track starts when the hold ends
            return;
        }
        output_.startMusic(wanted_);  // in place of the old one
        playing_ = wanted_;
        paused_ = false;
        return;
    }
    if (held == paused_) return;
    if (held) output_.pauseMusic();
    else output_.resumeMusic();
    paused_ = held;
}

void Music::stop() {
    if (playing_.empty()) return;
    output_.stopMusic();
    playing_.clear();
    paused_ = false;
}

}  // namespace engine
