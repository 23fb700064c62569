#pragma once

#include "engine/AudioOutput.h"
#include "engine/EventLog.h"

namespace engine {

/// Audio output that records the clips it is asked to play (none while paused, as a real device drops them)
/// and what it is told to do with the music.
class RecordingAudio final : public AudioOutput {
public:
    explicit RecordingAudio(EventLog& log) : log_(log) {}
    void play(const std::string& clip) override {
        if (!log_.soundPaused && log_.keep) log_.clips.push_back({log_.frame, clip});
    }
    void setPaused(bool paused) override { log_.soundPaused = paused; }
    void startMusic(const std::string& track) override {
        track_ = track;
        record("start");
    }
    void stopMusic() override {
        record("stop");
        track_.clear();
    }
    void pauseMusic() override { record("pause"); }
    void resumeMusic() override { record("resume"); }

private:
    void record(const char* event) {
        if (log_.keep) log_.music.push_back({log_.frame, event, track_});
    }

    EventLog& log_;
    std::string track_;
};

}  // namespace engine
