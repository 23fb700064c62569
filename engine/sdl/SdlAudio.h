#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/AudioOutput.h"

struct Mix_Chunk;

namespace engine {

/// Sound through SDL2_mixer: every clip loaded once, each play on a free channel so clips overlap.
/// Without an audio device it warns once and goes on with SDL's silent driver, so the clips are still
/// checked and the game runs the same, only quiet.
class SdlAudio final : public AudioOutput {
public:
    static constexpr int kChannels = 16;

    /// Opens the audio device (SDL's audio subsystem must not be open yet; SDL_AUDIODRIVER picks the driver).
    /// Never throws.
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    /// Loads every <name>.wav of `folder` for which `wanted(name)` holds. Throws LoadError naming the first
    /// file that cannot be read.
    void loadFolder(const std::filesystem::path& folder, const std::function<bool(const std::string&)>& wanted);
    /// Plays the clip once over whatever plays; an unknown clip warns once and plays nothing.
    void play(const std::string& clip) override;
    void setPaused(bool paused) override;
    /// False when the game runs silent for want of a device.
    bool audible() const { return audible_; }
    size_t size() const { return clips_.size(); }

private:
    bool open(const char* driver, std::string& reason);

    bool opened_ = false;
    bool audible_ = false;
    bool paused_ = false;
    std::map<std::string, Mix_Chunk*> clips_;
    std::set<std::string> warned_;
};

}  // namespace engine
