/*
 * Reads a folder of PNG images into textures held by file name without extension, so hero.png is
 * found as "hero". loadFolder collects and sorts the wanted paths, then load decodes each one,
 * notes its size and whether it is opaque, and uploads it. A failure throws and leaves the images
 * loaded before it in the cache.
 */
#include "engine/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <vector>

#include "engine/sdl/LoadError.h"

namespace engine {

namespace {

// Stops at the first pixel whose alpha bits are not all set, so with 8-bit alpha a single pixel at
// 254 makes the whole image need blending.
bool everyPixelOpaque(SDL_Surface* surface) {
    if (!surface->format->Amask) return true;
    SDL_LockSurface(surface);
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w && opaque; ++x) {
            Uint32 pixel = 0;
            SDL_memcpy(&pixel, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
            opaque = (pixel & surface->format->Amask) == surface->format->Amask;
        }
    }
    SDL_UnlockSurface(surface);
    return opaque;
}

}  // namespace

TextureCache::~TextureCache() {
    for (auto& [name, entry] : entries_) SDL_DestroyTexture(entry.texture);
}

void TextureCache::loadFolder(const std::filesystem::path& folder,
                              const std::function<bool(const std::string&)>& wanted) {
    std::error_code error;
    if (!std::filesystem::exists(folder, error)) return;  // content without any
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::directory_iterator(folder, error))
        if (item.path().extension() == ".png" && wanted(item.path().stem().string())) files.push_back(item.path());
    // If the folder cannot be opened, the loop above runs zero times and the cause is reported
    // here.
    if (error) throw LoadError(folder, error.message());
    std::sort(files.begin(), files.end());  // the same file is named first whatever the directory order
    for (const auto& file : files) load(file.stem().string(), file);
}

void TextureCache::load(const std::string& name, const std::filesystem::path& file) {
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (!surface) throw LoadError(file, std::string("cannot read the image: ") + IMG_GetError());
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    // Size and opacity must be read before the surface is freed. The texture is checked only after
    // that, so the throw does not leak the surface.
    const Entry entry{texture, surface->w, surface->h, everyPixelOpaque(surface)};
    SDL_FreeSurface(surface);
    if (!texture) throw LoadError(file, std::string("cannot make a texture: ") + SDL_GetError());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    // emplace leaves an existing entry alone, so a repeated name has its old texture destroyed and
    // the entry overwritten in place. Pointers from find stay valid and then show the new image.
    auto [it, inserted] = entries_.emplace(name, entry);
    if (!inserted) {
        SDL_DestroyTexture(it->second.texture);
        it->second = entry;
    }
}

const TextureCache::Entry* TextureCache::find(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace engine
