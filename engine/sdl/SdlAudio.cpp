#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <vector>

#include "engine/Log.h"
#include "engine/RegularFile.h"
#include "engine/sdl/LoadError.h"

#ifdef __EMSCRIPTEN__
// A page's audio may only start from a gesture, and a touch is one only as it ends: SDL resumes on the
// first touchstart alone, which browsers refuse, and then never tries again. Every gesture tries here.
// clang-format off
EM_JS(void, hopshot_resume_audio_on_gestures, (), {
    const resume = function() {
        const context = Module.SDL2 && Module.SDL2.audioContext;
        if (context && context.state === "suspended" && !document.hidden) context.resume();
    };
    ["touchend", "pointerup", "mousedown", "keydown"].forEach(function(kind) { document.addEventListener(kind, resume, true); });
});
// clang-format on
#endif

namespace engine {

namespace {

// Some sound libraries print their own lines while SDL probes for a device; our one warning says it all.
class QuietStderr {
public:
    // Keeps a duplicate of the real stderr descriptor so that the destructor can point
    // STDERR_FILENO back at it.
    QuietStderr() : saved_(::dup(STDERR_FILENO)) {
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) {
            ::dup2(null, STDERR_FILENO);
            ::close(null);
        }
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_;
};

// Files loaded again (a second folder with the same names) replace the first ones.
template <class T>
void keep(std::map<std::string, T*>& loaded, const std::string& name, T* item, void (*release)(T*)) {
    auto [it, inserted] = loaded.emplace(name, item);
    if (inserted) return;
    release(it->second);
    it->second = item;
}

}  // namespace

SdlAudio::SdlAudio() {
    std::string reason;
    {
        // The inner scope ends right after the attempt, so stderr is restored before the warning
        // below is logged.
        const QuietStderr quiet;
        audible_ = open(nullptr, reason);
    }
    if (audible_) return;
    logWarning("no audio device (" + reason + "); playing silent");
    open("dummy", reason);
}

bool SdlAudio::open(const char* driver, std::string& reason) {
    // Over SDL_AUDIODRIVER too, which would otherwise name the missing driver again.
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason = SDL_GetError();
        return false;
    }
    // Floating point sums past full scale without clipping, so the limiter at the end sees the whole mix;
    // SDL converts to what the device takes.
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_F32SYS, 2, 1024) != 0) {
        reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    opened_ = true;
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) != 0 && format == AUDIO_F32SYS) {
        limiter_ = std::make_unique<Limiter>(rate, channels, kCeiling, kReleaseSeconds);
        Mix_SetPostMix(&SdlAudio::limit, this);
    }
    Mix_AllocateChannels(kChannels);
    Mix_Volume(-1, kClipVolume);
    Mix_VolumeMusic(kMusicVolume);
#ifdef __EMSCRIPTEN__
    hopshot_resume_audio_on_gestures();
#endif
    return true;
}

SdlAudio::~SdlAudio() {
    if (!opened_) return;
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [name, chunk] : clips_) Mix_FreeChunk(chunk);
    for (auto& [name, track] : tracks_) Mix_FreeMusic(track);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::limit(void* audio, unsigned char* stream, int bytes) {
    static_cast<SdlAudio*>(audio)->limiter_->process(reinterpret_cast<float*>(stream),
                                                     static_cast<std::size_t>(bytes) / sizeof(float));
}

std::vector<std::filesystem::path> SdlAudio::filesIn(const std::filesystem::path& folder,
                                                     const std::vector<std::string>& extensions,
                                                     const std::function<bool(const std::string&)>& wanted) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::exists(folder, error)) return files;  // content without any
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        const std::string extension = item.path().extension().string();
        if (std::find(extensions.begin(), extensions.end(), extension) != extensions.end() &&
            wanted(item.path().stem().string()))
            files.push_back(item.path());
    }
    if (error) throw LoadError(folder, error.message());
    std::sort(files.begin(), files.end());
    return files;
}

void SdlAudio::loadFolder(const std::filesystem::path& folder, const std::function<bool(const std::string&)>& wanted) {
    for (const auto& file : filesIn(folder, {".wav", ".ogg"}, wanted)) {
        if (!opened_) throw LoadError(file, "no audio driver to check the sound with");
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) throw LoadError(file, std::string("cannot read the sound: ") + Mix_GetError());
        keep(clips_, file.stem().string(), chunk, Mix_FreeChunk);
    }
}

void SdlAudio::loadMusicFolder(const std::filesystem::path& folder,
                               const std::function<bool(const std::string&)>& wanted) {
    for (const auto& file : filesIn(folder, {".ogg"}, wanted)) {
        if (!opened_) throw LoadError(file, "no audio driver to check the music with");
        Mix_Music* track = Mix_LoadMUS(file.c_str());
        if (!track) throw LoadError(file, std::string("cannot read the music: ") + Mix_GetError());
        keep(tracks_, file.stem().string(), track, Mix_FreeMusic);
    }
}

void SdlAudio::nameLateMusicFolder(const std::filesystem::path& folder,
                                   const std::function<bool(const std::string&)>& wanted) {
    for (const auto& file : filesIn(folder, {".ogg"}, wanted)) {
        if (!opened_) throw LoadError(file, "no audio driver to play the music with");
        lateTracks_[file.stem().string()] = file;
    }
}

bool SdlAudio::openLate(const std::string& track, std::string& problem) {
    const auto late = lateTracks_.find(track);
    if (late == lateTracks_.end()) return true;
    // Read whole first: SDL_mixer's Ogg reader takes its file a byte at a time, which through the browser's
    // file system costs many times one read of the whole.
    RegularFile file = readRegularFile(late->second, kMaxTrackBytes);
    if (file.outcome != FileRead::Read || file.bytes.empty()) {
        problem = file.outcome == FileRead::Read ? "not there yet" : file.problem;
        return false;
    }
    auto bytes = std::make_unique<std::string>(std::move(file.bytes));
    Mix_Music* music = Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
    if (!music) {
        problem = Mix_GetError();
        return false;
    }
    keep(tracks_, track, music, Mix_FreeMusic);
    lateBytes_[track] = std::move(bytes);
    lateTracks_.erase(late);
    return true;
}

void SdlAudio::tracksArrived() {
    // Whatever has arrived opens now, between frames, rather than in the frame that first plays it (a
    // level's first frame, which has its level to build).
    std::vector<std::string> late;
    for (const auto& [name, file] : lateTracks_) late.push_back(name);
    std::string problem;
    for (const std::string& name : late)
        if (name != waitingTrack_) openLate(name, problem);
    if (waitingTrack_.empty()) return;
    const std::string track = waitingTrack_;
    if (!openLate(track, problem)) {
        if (warned_.insert(track).second) logWarning("cannot read the music \"" + track + "\": " + problem);
        return;
    }
    const bool held = musicHeld_;
    startMusic(track);
    if (held) pauseMusic();
}

void SdlAudio::play(const std::string& clip) {
    if (paused_) return;
    auto it = clips_.find(clip);
    if (it == clips_.end()) {
        if (warned_.insert(clip).second) logWarning("no sound clip \"" + clip + "\" to play");
        return;
    }
    const VoiceAllocator::Voice voice = voices_.start(clip, [](int channel) { return Mix_Playing(channel) != 0; });
    if (voice.channel < 0) return;
    if (voice.release >= 0) Mix_FadeOutChannel(voice.release, kVoiceFadeMs);
    // A channel taken over while it faded keeps the fade's volume: set it again.
    Mix_Volume(voice.channel, kClipVolume);
    Mix_PlayChannel(voice.channel, it->second, 0);
}

void SdlAudio::setPaused(bool paused) {
    paused_ = paused;
    if (!opened_) return;
    if (paused) Mix_Pause(-1);
    else Mix_Resume(-1);
}

void SdlAudio::startMusic(const std::string& track) {
    waitingTrack_.clear();
    musicHeld_ = false;
    if (std::string problem; !openLate(track, problem)) {
        Mix_HaltMusic();
        waitingTrack_ = track;
        return;
    }
    auto it = tracks_.find(track);
    if (it == tracks_.end()) {
        Mix_HaltMusic();
        if (warned_.insert(track).second) logWarning("no music track \"" + track + "\" to play");
        return;
    }
    if (Mix_PlayMusic(it->second, -1) != 0) logWarning("cannot play the music \"" + track + "\": " + Mix_GetError());
}

bool SdlAudio::musicPlaying() const { return opened_ && Mix_PlayingMusic() != 0; }

void SdlAudio::stopMusic() {
    waitingTrack_.clear();
    musicHeld_ = false;
    Mix_HaltMusic();
}

void SdlAudio::pauseMusic() {
    musicHeld_ = true;
    Mix_PauseMusic();
}

void SdlAudio::resumeMusic() {
    musicHeld_ = false;
    Mix_ResumeMusic();
}

}  // namespace engine
