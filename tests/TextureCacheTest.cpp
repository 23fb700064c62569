// Sprites are read through the guarded reader, and a PNG's header is checked before SDL decodes it.

#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>
#include <string>

#include "TempFolder.h"
#include "engine/sdl/LoadError.h"
#include "engine/sdl/TextureCache.h"

namespace {

// The signature and a header chunk claiming `width` x `height` RGBA pixels, then the end: no pixels at all.
std::string pngHeaderClaiming(unsigned width, unsigned height) {
    auto word = [](unsigned value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    return std::string("\x89PNG\r\n\x1a\n", 8) + word(13) + "IHDR" + word(width) + word(height) +
           std::string("\x08\x06\0\0\0", 5) + word(0) + word(0) + "IEND" + word(0xae426082);
}

TEST(TextureCachePng, AHeaderClaimingAHugePictureIsRefusedBeforeDecoding) {
    const testing_support::TempFolder folder;
    const std::filesystem::path bomb = folder.path() / "bomb.png";
    std::ofstream(bomb, std::ios::binary) << pngHeaderClaiming(65535, 65535);
    try {
        SDL_FreeSurface(engine::TextureCache::readPng(bomb));
        ADD_FAILURE() << "a 65535x65535 picture was read";
    } catch (const engine::LoadError& e) {
        EXPECT_EQ(std::string(e.what()),
                  bomb.string() + ": the image claims 65535x65535 pixels; at most 2048x2048 are read");
    }
    SDL_Surface* sprite =
        engine::TextureCache::readPng(std::filesystem::path(HOPSHOT_CONTENT_DIR) / "sprites" / "panel_ad.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->w, 135) << "the largest of our pictures reads as ever";
    SDL_FreeSurface(sprite);
}

}  // namespace
