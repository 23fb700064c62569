#pragma once

#include <string>

#include "engine/AudioOutput.h"

namespace engine {

/// The game's one music track. Scenes name the track they want; the engine says each frame whether the
/// switch lets music play and whether the game holds it (standing still, covered, hidden). The output
/// hears only the changes: a start when the wanted track is not the one playing, a stop when the switch
/// goes off, a pause and a resume around each hold.
class Music {
public:
    /// `output` must outlive the music.
    explicit Music(AudioOutput& output) : output_(output) {}

    /// The track a scene wants; empty keeps whatever plays. Takes effect at the next apply().
    void want(const std::string& track);
    /// Brings the output in line with the wanted track. `on` is the music switch; `held` pauses the
    /// track where it is (a track is not started while held).
    void apply(bool on, bool held);

    /// The track the scenes want (empty until one names a track).
    const std::string& wanted() const { return wanted_; }
    /// The track the output plays or holds; empty while stopped.
    const std::string& playing() const { return playing_; }
    bool paused() const { return paused_; }

private:
    void stop();

    AudioOutput& output_;
    std::string wanted_;
    std::string playing_;
    bool paused_ = false;
};

}  // namespace engine
