/*
 * Picks a channel in one pass over them all, then records the start there, so that later calls can
 * judge its age and frame.
 */
#include "engine/VoiceAllocator.h"

namespace engine {

VoiceAllocator::VoiceAllocator(int channels) : channels_(static_cast<std::size_t>(channels > 0 ? channels : 0)) {}

VoiceAllocator::Voice VoiceAllocator::start(const std::string& clip, const std::function<bool(int)>& sounding) {
    Voice voice;
    if (channels_.empty()) return voice;
    int voices = 0;
    int oldestVoice = -1;
    int free = -1;
    int oldest = -1;
    for (int i = 0; i < static_cast<int>(channels_.size()); ++i) {
        const Channel& channel = channels_[static_cast<std::size_t>(i)];
        // The record of a silent channel is out of date, so it is skipped before its clip or order
        // is read.
        if (!sounding(i)) {
            if (free < 0) free = i;
            continue;
        }
        if (oldest < 0 || channel.order < channels_[static_cast<std::size_t>(oldest)].order) oldest = i;
        if (channel.clip != clip || channel.released) continue;
        if (channel.frame == frame_) return voice;
        ++voices;
        if (oldestVoice < 0 || channel.order < channels_[static_cast<std::size_t>(oldestVoice)].order) oldestVoice = i;
    }
    // If channels 0, 1 and 2 sound this clip with orders 4, 5 and 6, channel 0 is released.
    if (voices >= kVoicesPerClip) {
        voice.release = oldestVoice;
        channels_[static_cast<std::size_t>(oldestVoice)].released = true;
    }
    // With none free, every channel is sounding, so `oldest` is set; it may be one already fading
    // out.
    voice.channel = free >= 0 ? free : oldest;
    if (voice.channel == voice.release) voice.release = -1;  // it is taken over at once
    channels_[static_cast<std::size_t>(voice.channel)] = Channel{clip, ++starts_, frame_, false};
    return voice;
}

}  // namespace engine
