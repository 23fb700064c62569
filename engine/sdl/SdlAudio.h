#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/AudioOutput.h"
#include "engine/Limiter.h"
#include "engine/VoiceAllocator.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

/// Sound through SDL2_mixer: every clip loaded once, each play on a channel that VoiceAllocator chooses
/// (clips overlap; copies started in one frame are one voice, and a clip has at most three), and one music
/// track at a time, streamed from its file and looped. The mix is in floating point with headroom (clips
/// at kClipVolume, music at kMusicVolume) and ends in a limiter, so it never reaches full scale.
/// Without an audio device it warns once and goes on with SDL's silent driver, so the files are still
/// checked and the game runs the same, only quiet.
class SdlAudio final : public AudioOutput {
public:
    static constexpr int kChannels = 16;
    /// Volumes out of SDL_mixer's 128.
    static constexpr int kClipVolume = 64;
    static constexpr int kMusicVolume = 58;
    /// The limiter's ceiling (-1 dBFS) and release, and how long a clip's oldest voice takes to fade when a
    /// newer copy lets it go.
    static constexpr float kCeiling = 0.891f;
    static constexpr float kReleaseSeconds = 0.1f;
    static constexpr int kVoiceFadeMs = 20;
    /// The largest late track read.
    static constexpr std::size_t kMaxTrackBytes = 16 << 20;

    /// Opens the audio device (SDL's audio subsystem must not be open yet; SDL_AUDIODRIVER picks the driver).
    /// Never throws.
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    /// Loads every <name>.wav and <name>.ogg of `folder` for which `wanted(name)` holds. Throws LoadError
    /// naming the first file that cannot be read.
    void loadFolder(const std::filesystem::path& folder, const std::function<bool(const std::string&)>& wanted);
    /// Opens every <name>.ogg of `folder` for which `wanted(name)` holds as a music track. Throws LoadError
    /// naming the first file that cannot be read.
    void loadMusicFolder(const std::filesystem::path& folder, const std::function<bool(const std::string&)>& wanted);
    /// Names every <name>.ogg of `folder` for which `wanted(name)` holds as a music track without opening
    /// it, for files that are still arriving (the browser fetches the music after the first frame). A track
    /// opens once it has arrived (tracksArrived) or when it is first played; one that cannot open yet
    /// waits, silent, until tracksArrived().
    void nameLateMusicFolder(const std::filesystem::path& folder,
                             const std::function<bool(const std::string&)>& wanted);
    /// Late tracks have arrived: every one that has opens now, and the one that waits starts, paused if
    /// the music is held meanwhile. The one that waits and still cannot open warns and stays silent.
    void tracksArrived();
    /// Plays the clip once over whatever plays, unless a copy started in this frame sounds already; an
    /// unknown clip warns once and plays nothing.
    void play(const std::string& clip) override;
    /// A new frame of the game begins (copies of a clip played from now on are a new voice).
    void newFrame() { voices_.newFrame(); }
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
    /// Opens `track` if it is a late one not open yet, from a copy of its file in memory; false, saying
    /// why, when its file cannot be read (yet).
    bool openLate(const std::string& track, std::string& problem);
    /// The files of `folder` with one of `extensions` whose stem `wanted` takes, sorted; none when the
    /// folder is missing.
    static std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder,
                                                      const std::vector<std::string>& extensions,
                                                      const std::function<bool(const std::string&)>& wanted);
    /// SDL_mixer's last step on each buffer of the mix: the limiter.
    static void limit(void* audio, unsigned char* stream, int bytes);

    bool opened_ = false;
    bool audible_ = false;
    bool paused_ = false;
    std::map<std::string, Mix_Chunk*> clips_;
    std::map<std::string, Mix_Music*> tracks_;
    std::map<std::string, std::filesystem::path> lateTracks_;        // named, not open yet
    std::map<std::string, std::unique_ptr<std::string>> lateBytes_;  // the files of the late tracks opened
    std::string waitingTrack_;                                       // started while its file could not open yet
    bool musicHeld_ = false;
    std::set<std::string> warned_;
    VoiceAllocator voices_{kChannels};
    std::unique_ptr<Limiter> limiter_;  // once the mix's format is known
};

}  // namespace engine
