#pragma once

#include <string>

namespace engine {

/// Where audio sources send their clips.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    /// Plays the named clip once, mixed over whatever plays already.
    virtual void play(const std::string& clip) = 0;
    /// Holds every clip that plays (true) or lets them go on (false). While held, new clips are dropped.
    virtual void setPaused(bool paused) = 0;
};

}  // namespace engine
