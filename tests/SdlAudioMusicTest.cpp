// The music through SDL2_mixer (on SDL's silent driver): the real tracks open, one plays at a time at the
// music volume, and it pauses, resumes and stops as the engine asks.

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/sdl/SdlAudio.h"

namespace {

std::string title() {
    const char* playing = Mix_GetMusicTitle(nullptr);
    return Mix_PlayingMusic() && playing ? playing : "";
}

TEST(SdlAudioMusic, PlaysOneTrackAtATimeHoldsItAndStopsIt) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::SdlAudio audio;
    audio.loadMusicFolder(std::filesystem::path(HOPSHOT_CONTENT_DIR) / "music", [](const std::string&) { return true; });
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

}  // namespace
