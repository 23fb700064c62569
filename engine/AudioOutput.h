#pragma once

#include <string>

namespace engine {

/// Where audio sources send their clips.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    /// Plays the named clip once, mixed over whatever plays already.
    virtual void play(const std::string& clip) = 0;
};

}  // namespace engine
