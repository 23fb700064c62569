#pragma once

#include <string>

namespace engine {

/// Where audio sources send their clips, and where the one music track plays.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    /// Plays the named clip once, mixed over whatever plays already.
    virtual void play(const std::string& clip) = 0;
    /// Holds every clip that plays (true) or lets them go on (false). While held, new clips are dropped.
    virtual void setPaused(bool paused) = 0;
    /// Starts the named music track from its beginning, looping, in place of any track playing.
    virtual void startMusic(const std::string& track) = 0;
    /// Stops the music at once (nothing to resume).
    virtual void stopMusic() = 0;
    /// Holds the music where it is, and lets it go on from there.
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
};

}  // namespace engine
