#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Chooses the mixer channel of each clip played, as a game's sound engine limits instances: copies of a
/// clip started in one frame are one voice (they would only add up to the same sound, louder), a clip
/// sounds on at most kVoicesPerClip channels at once (a new copy lets the oldest one go), and with every
/// channel busy the new clip takes the channel that has played longest.
class VoiceAllocator {
public:
    static constexpr int kVoicesPerClip = 3;

    /// What the mixer does for one clip played: start it on `channel` (-1: nothing to start, a copy
    /// started this frame sounds already) and fade `release` out (-1: none), an older voice of the clip.
    struct Voice {
        int channel = -1;
        int release = -1;
    };

    /// `channels` mixer channels, numbered from 0.
    explicit VoiceAllocator(int channels);

    /// Chooses for the clip. `sounding(channel)` tells whether the mixer still plays a channel (a channel
    /// fading out still does).
    Voice start(const std::string& clip, const std::function<bool(int)>& sounding);
    /// A new frame begins: a clip started so far is an older voice from now on.
    void newFrame() { ++frame_; }

private:
    struct Channel {
        std::string clip;
        std::uint64_t order = 0;  // when it started, counting starts
        std::uint64_t frame = 0;
        bool released = false;  // fading out: no longer one of the clip's voices
    };

    std::vector<Channel> channels_;
    std::uint64_t starts_ = 0;
    std::uint64_t frame_ = 1;
};

}  // namespace engine
