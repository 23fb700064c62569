#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/AudioOutput.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

/// Sound through SDL2_mixer: every clip loaded once, each play on a free channel so clips overlap, and
/// one music track at a time, streamed from its file and looped, at kMusicVolume under the clips.
/// Without an audio device it warns once and goes on with SDL's silent driver, so the files are still
/// checked and the game runs the same, only quiet.
class SdlAudio final : public AudioOutput {
public:
    static constexpr int kChannels = 16;
    /// Music volume out of SDL_mixer's 128 (clips play at 128): about 8.5 dB under the clips.
    static constexpr int kMusicVolume = 48;

    /// Opens the audio device (SDL's audio subsystem must not be open yet; SDL_AUDIODRIVER picks the driver).
    /// Never throws.
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    /// Loads every <name>.wav of `folder` for which `wanted(name)` holds. Throws LoadError naming the first
    /// file that cannot be read.
    void loadFolder(const std::filesystem::path& folder, const std::function<bool(const std::string&)>& wanted);
    /// Opens every <name>.ogg of `folder` for which `wanted(name)` holds as a music track. Throws LoadError
    /// naming the first file that cannot be read.
    void loadMusicFolder(const std::filesystem::path& folder, const std::function<bool(const std::string&)>& wanted);
    /// Names every <name>.ogg of `folder` for which `wanted(name)` holds as a music track without opening
    /// it, for files that are still arriving (the browser fetches the music after the first frame). A track
    /// opens when it is first played; one that cannot open yet waits, silent, until tracksArrived().
    void nameLateMusicFolder(const std::filesystem::path& folder, const std::function<bool(const std::string&)>& wanted);
    /// Late tracks have arrived: the one that waits starts, paused if the music is held meanwhile. One that
    /// still cannot open warns and stays silent.
    void tracksArrived();
    /// Plays the clip once over whatever plays; an unknown clip warns once and plays nothing.
    void play(const std::string& clip) override;
    void setPaused(bool paused) override;
    /// An unknown track warns once and leaves the music silent.
    void startMusic(const std::string& track) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    /// Whether a track plays (or is held) now; false while the wanted one waits for its file.
    bool musicPlaying() const;
    /// False when the game runs silent for want of a device.
    bool audible() const { return audible_; }
    size_t size() const { return clips_.size(); }

private:
    bool open(const char* driver, std::string& reason);
    /// Opens `track` if it is a late one not open yet; false when its file cannot be read (yet).
    bool openLate(const std::string& track);
    /// The files <name><extension> of `folder` for which `wanted(name)` holds, sorted; none when it is missing.
    static std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder, const std::string& extension,
                                                      const std::function<bool(const std::string&)>& wanted);

    bool opened_ = false;
    bool audible_ = false;
    bool paused_ = false;
    std::map<std::string, Mix_Chunk*> clips_;
    std::map<std::string, Mix_Music*> tracks_;
    std::map<std::string, std::filesystem::path> lateTracks_;  // named, not open yet
    std::string waitingTrack_;  // started while its file could not open yet
    bool musicHeld_ = false;
    std::set<std::string> warned_;
};

}  // namespace engine
