#pragma once

#include "engine/AudioOutput.h"
#include "engine/EventLog.h"

namespace engine {

/// Audio output that records the clips it is asked to play.
class RecordingAudio final : public AudioOutput {
public:
    explicit RecordingAudio(EventLog& log) : log_(log) {}
    void play(const std::string& clip) override { log_.clips.push_back({log_.frame, clip}); }

private:
    EventLog& log_;
};

}  // namespace engine
