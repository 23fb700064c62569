#include "engine/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/RegularFile.h"
#include "engine/sdl/LoadError.h"

namespace engine {

namespace {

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

constexpr std::size_t kMaxFileBytes = 16 << 20;

// Width and height from a PNG's header: the signature, then the IHDR chunk, which must come first.
std::optional<std::pair<std::uint32_t, std::uint32_t>> pngSize(const std::string& bytes) {
    static const std::string kStart = std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\0\0\0\x0dIHDR", 8);
    if (bytes.size() < 24 || bytes.compare(0, kStart.size(), kStart) != 0) return std::nullopt;
    auto word = [&bytes](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
        return value;
    };
    return std::pair{word(16), word(20)};
}

}  // namespace

SDL_Surface* TextureCache::readPng(const std::filesystem::path& file) {
    const RegularFile read = readRegularFile(file, kMaxFileBytes);
    if (read.outcome != FileRead::Read) throw LoadError(file, "cannot read the image: " + read.problem);
    const auto size = pngSize(read.bytes);
    if (!size) throw LoadError(file, "cannot read the image: not a PNG");
    if (size->first > kMaxSide || size->second > kMaxSide)
        throw LoadError(file, "the image claims " + std::to_string(size->first) + "x" + std::to_string(size->second) +
                                  " pixels; at most " + std::to_string(kMaxSide) + "x" + std::to_string(kMaxSide) +
                                  " are read");
    SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(read.bytes.data(), static_cast<int>(read.bytes.size())), 1);
    if (!surface) throw LoadError(file, std::string("cannot read the image: ") + IMG_GetError());
    return surface;
}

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
    if (error) throw LoadError(folder, error.message());
    std::sort(files.begin(), files.end());  // the same file is named first whatever the directory order
    for (const auto& file : files) load(file.stem().string(), file);
}

void TextureCache::load(const std::string& name, const std::filesystem::path& file) {
    SDL_Surface* surface = readPng(file);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    const Entry entry{texture, surface->w, surface->h, everyPixelOpaque(surface)};
    SDL_FreeSurface(surface);
    if (!texture) throw LoadError(file, std::string("cannot make a texture: ") + SDL_GetError());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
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
