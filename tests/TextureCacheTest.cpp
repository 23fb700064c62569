// Sprites are read through the guarded reader, and a PNG's header is checked before SDL decodes it; they
// are packed into pages, each sprite ringed by its own edge pixels.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "WindowSupport.h"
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

// A graphics chip scaling a sprite may sample just outside its rectangle on the page: what it finds there
// must be the sprite's own edge, as if the sprite had a texture of its own, never a neighbour's pixels.
TEST(TextureCacheAtlas, EverySpriteShowsItsOwnPixelsRingedByItsEdges) {
    const testing_support::OffscreenWindow window{64, 64};
    const std::filesystem::path folder = std::filesystem::path(HOPSHOT_CONTENT_DIR) / "sprites";
    engine::TextureCache sprites(window.renderer);
    sprites.loadFolder(folder, [](const std::string&) { return true; });
    const engine::TextureCache::Entry* block = sprites.find("Block_3");
    const engine::TextureCache::Entry* coin = sprites.find("coin_0");
    ASSERT_TRUE(block && coin);
    EXPECT_EQ(block->texture, coin->texture) << "small sprites share a page";

    int checked = 0;
    for (const auto& item : std::filesystem::directory_iterator(folder)) {
        if (item.path().extension() != ".png") continue;
        const std::string name = item.path().stem().string();
        const testing_support::Picture image = testing_support::Picture::load(item.path());
        const engine::TextureCache::Entry* entry = sprites.find(name);
        ASSERT_NE(entry, nullptr) << name;
        ASSERT_EQ(entry->source.w, image.width) << name;
        ASSERT_EQ(entry->source.h, image.height) << name;
        // The sprite and its ring copied unscaled and unblended into a picture of their size.
        const SDL_Rect ringed{entry->source.x - 1, entry->source.y - 1, image.width + 2, image.height + 2};
        SDL_Texture* target =
            SDL_CreateTexture(window.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, ringed.w, ringed.h);
        ASSERT_NE(target, nullptr) << SDL_GetError();
        SDL_SetRenderTarget(window.renderer, target);
        SDL_SetRenderDrawColor(window.renderer, 0, 0, 0, 0);
        SDL_RenderClear(window.renderer);
        SDL_SetTextureBlendMode(entry->texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(window.renderer, entry->texture, &ringed, nullptr);
        std::vector<SDL_Color> shown(static_cast<size_t>(ringed.w * ringed.h));
        SDL_RenderReadPixels(window.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shown.data(), ringed.w * 4);
        SDL_SetRenderTarget(window.renderer, nullptr);
        SDL_DestroyTexture(target);
        SDL_SetTextureBlendMode(entry->texture, SDL_BLENDMODE_BLEND);
        int wrong = 0;
        for (int y = 0; y < ringed.h; ++y)
            for (int x = 0; x < ringed.w; ++x) {
                const SDL_Color want =
                    image.at(std::clamp(x - 1, 0, image.width - 1), std::clamp(y - 1, 0, image.height - 1));
                const SDL_Color got = shown[static_cast<size_t>(y * ringed.w + x)];
                wrong += got.r != want.r || got.g != want.g || got.b != want.b || got.a != want.a;
            }
        EXPECT_EQ(wrong, 0) << name << ": pixels of the sprite or its ring that are not its own";
        ++checked;
    }
    EXPECT_EQ(static_cast<size_t>(checked), sprites.size()) << "every sprite of the folder was loaded";
}

}  // namespace
