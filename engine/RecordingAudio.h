#pragma once

#include "engine/AudioOutput.h"
#include "engine/EventLog.h"

namespace engine {

/// Audio output that records the clips it is asked to play (none while paused, as a real device drops them).
class RecordingAudio final : public AudioOutput {
public:
    explicit RecordingAudio(EventLog& log) : log_(log) {}
    void play(const std::string& clip) override {
        if (!log_.soundPaused) log_.clips.push_back({log_.frame, clip});
    }
    void setPaused(bool paused) override { log_.soundPaused = paused; }

private:
    EventLog& log_;
};

}  // namespace engine
