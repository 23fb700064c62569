/*
 * Plays clips through SDL_mixer and keeps the game running when no device opens. The constructor
 * tries SDL's own choice of driver, then the dummy one, so that loadFolder can still decode each
 * file. loadFolder fills the name-to-chunk map, play looks clips up in it, and the destructor
 * frees the chunks before closing the mixer. opened_ tells whether either attempt worked, audible_
 * only whether the first did.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "engine/Log.h"
#include "engine/sdl/LoadError.h"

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
    if (driver) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        reason = Mix_GetError();
        // The subsystem has to be shut down again, or the second attempt would find it running and
        // ignore the dummy hint.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    opened_ = true;
    Mix_AllocateChannels(kChannels);
    return true;
}

SdlAudio::~SdlAudio() {
    if (!opened_) return;
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : clips_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::loadFolder(const std::filesystem::path& folder, const std::function<bool(const std::string&)>& wanted) {
    std::error_code error;
    if (!std::filesystem::exists(folder, error)) return;  // content without any
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::directory_iterator(folder, error))
        if (item.path().extension() == ".wav" && wanted(item.path().stem().string())) files.push_back(item.path());
    if (error) throw LoadError(folder, error.message());
    // Directory order is unspecified; sorting makes the first failing file the same on each run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        if (!opened_) throw LoadError(file, "no audio driver to check the sound with");
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) throw LoadError(file, std::string("cannot read the sound: ") + Mix_GetError());
        auto [it, inserted] = clips_.emplace(file.stem().string(), chunk);
        if (!inserted) {
            // A name loaded by an earlier call keeps its entry but takes the new chunk; the old
            // one is freed before its pointer is overwritten.
            Mix_FreeChunk(it->second);
            it->second = chunk;
        }
    }
}

void SdlAudio::play(const std::string& clip) {
    // Clips asked for while paused are dropped, not queued for the resume.
    if (paused_) return;
    auto it = clips_.find(clip);
    if (it == clips_.end()) {
        if (warned_.insert(clip).second) logWarning("no sound clip \"" + clip + "\" to play");
        return;
    }
    // Every channel busy: the newest clip takes the one that has played longest.
    if (Mix_PlayChannel(-1, it->second, 0) == -1) Mix_PlayChannel(Mix_GroupOldest(-1), it->second, 0);
}

void SdlAudio::setPaused(bool paused) {
    paused_ = paused;
    if (!opened_) return;
    if (paused) Mix_Pause(-1);
    else Mix_Resume(-1);
}

}  // namespace engine
