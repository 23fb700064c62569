// The music through SDL2_mixer (on SDL's silent driver): the real tracks open, one plays at a time at the
// music volume, and it pauses, resumes and stops as the engine asks. Tracks whose files arrive late (the
// browser's) wait silent, open as they arrive and start where the engine would have them once they are there.

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/sdl/SdlAudio.h"

namespace {

std::string title() {
    const char* playing = Mix_GetMusicTitle(nullptr);
    return Mix_PlayingMusic() && playing ? playing : "";
}

TEST(SdlAudioMusic, PlaysOneTrackAtATimeHoldsItAndStopsIt) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::SdlAudio audio;
    audio.loadMusicFolder(std::filesystem::path(HOPSHOT_CONTENT_DIR) / "music",
                          [](const std::string&) { return true; });
    EXPECT_EQ(Mix_VolumeMusic(-1), engine::SdlAudio::kMusicVolume);

    audio.startMusic("menus");
    EXPECT_EQ(title(), "menus");
    audio.pauseMusic();
    EXPECT_TRUE(Mix_PausedMusic());
    audio.resumeMusic();
    EXPECT_FALSE(Mix_PausedMusic());
    audio.startMusic("snow");
    EXPECT_EQ(title(), "snow") << "the new track replaces the old";
    audio.stopMusic();
    EXPECT_EQ(title(), "");
    audio.startMusic("menus");
    audio.startMusic("nowhere");
    EXPECT_EQ(title(), "") << "an unknown track leaves the music silent";
}

TEST(SdlAudioMusic, LateTracksWaitSilentAndStartAsTheEngineWouldOnceTheyArrive) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::filesystem::path real = std::filesystem::path(HOPSHOT_CONTENT_DIR) / "music";
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hopshot-late-music-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (const char* track : {"menus", "snow", "night", "forest"})
        std::ofstream(folder / (std::string(track) + ".ogg"));
    auto arrive = [&](const char* track) {
        std::filesystem::copy_file(real / (std::string(track) + ".ogg"), folder / (std::string(track) + ".ogg"),
                                   std::filesystem::copy_options::overwrite_existing);
    };
    {
        engine::SdlAudio audio;
        audio.nameLateMusicFolder(folder, [](const std::string& name) { return name != "night"; });

        audio.startMusic("menus");
        EXPECT_EQ(title(), "") << "a track not there yet is silent";
        audio.pauseMusic();
        arrive("menus");
        audio.tracksArrived();
        EXPECT_EQ(title(), "menus") << "the waiting track starts once it is there";
        EXPECT_TRUE(Mix_PausedMusic()) << "held, as the engine holds the music meanwhile";
        audio.resumeMusic();
        EXPECT_FALSE(Mix_PausedMusic());

        audio.startMusic("snow");
        EXPECT_EQ(title(), "") << "a new track not there yet stops the old one";
        audio.stopMusic();
        arrive("snow");
        audio.tracksArrived();
        EXPECT_EQ(title(), "") << "a track stopped while it waited stays stopped";
        audio.startMusic("snow");
        EXPECT_EQ(title(), "snow") << "and plays when next started";

        arrive("night");
        audio.startMusic("night");
        EXPECT_EQ(title(), "") << "a track left out is unknown";

        // A track opens as it arrives, not in the frame that first plays it: it plays from what was read
        // then, whatever became of its file since.
        arrive("forest");
        audio.tracksArrived();
        std::ofstream(folder / "forest.ogg", std::ios::trunc);
        audio.startMusic("forest");
        EXPECT_EQ(title(), "forest") << "opened when it arrived";
    }
    std::filesystem::remove_all(folder);
}

// SDL_AUDIODRIVER may name a driver this SDL lacks: the game warns and plays silent, as without a device.
TEST(SdlAudioMusic, AMissingDriverNamedBySdlAudiodriverWarnsAndPlaysSilent) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    engine::SdlAudio audio;
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(audio.audible());
    EXPECT_NE(warnings.find("playing silent"), std::string::npos) << warnings;
    const std::filesystem::path content = HOPSHOT_CONTENT_DIR;
    auto every = [](const std::string&) { return true; };
    EXPECT_NO_THROW(audio.loadFolder(content / "sounds", every));
    EXPECT_NO_THROW(audio.loadMusicFolder(content / "music", every));
    audio.startMusic("menus");
    EXPECT_EQ(title(), "menus") << "the silent driver plays as a device would";
}

}  // namespace
