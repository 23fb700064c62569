// The clips through SDL2_mixer (on SDL's silent driver): every committed clip loads, WAV and Ogg alike,
// the mix is in floating point, and copies of a clip become voices as VoiceAllocator says: one for all
// the copies of a frame, at most three at once, the oldest fading as a fourth starts.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/sdl/SdlAudio.h"

namespace {

const std::filesystem::path kSounds = std::filesystem::path(HOPSHOT_CONTENT_DIR) / "sounds";

int channelsWith(bool fading) {
    int n = 0;
    for (int i = 0; i < engine::SdlAudio::kChannels; ++i)
        n += Mix_Playing(i) && (Mix_FadingChannel(i) == MIX_FADING_OUT) == fading;
    return n;
}

TEST(SdlAudioClips, LoadsEveryClipAndLimitsTheVoicesOfEach) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::SdlAudio audio;
    int files = 0;
    bool ogg = false;
    for (const auto& entry : std::filesystem::directory_iterator(kSounds)) {
        ++files;
        ogg = ogg || entry.path().extension() == ".ogg";
    }
    audio.loadFolder(kSounds, [](const std::string&) { return true; });
    EXPECT_EQ(audio.size(), static_cast<std::size_t>(files));
    EXPECT_TRUE(ogg) << "the clips that are smaller as Ogg are committed as Ogg";

    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
    EXPECT_EQ(format, AUDIO_F32SYS) << "the mix sums in floating point, for the limiter to see";

    // The mixer stands still while the audio device is locked, so nothing ends or fades away meanwhile.
    SDL_LockAudio();
    for (int copy = 0; copy < 6; ++copy) audio.play("Ad_jingle");
    EXPECT_EQ(channelsWith(false), 1) << "six copies in one frame are one voice";
    for (int frame = 2; frame <= 4; ++frame) {
        audio.newFrame();
        audio.play("Ad_jingle");
        audio.play("Ad_jingle");
    }
    EXPECT_EQ(channelsWith(false), 3) << "three voices, the newest";
    EXPECT_EQ(channelsWith(true), 1) << "the oldest fades out";
    audio.play("Coin");
    EXPECT_EQ(channelsWith(false), 4) << "another clip has voices of its own";
    SDL_UnlockAudio();
}

}  // namespace
