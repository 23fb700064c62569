#pragma once

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// Every sprite of the game, loaded once from <folder>/<name>.png and packed side by side into a few large
/// textures (atlas pages), drawn with nearest-neighbour scaling (pixel art stays sharp at any window size).
/// On a graphics chip, sprites drawn one after another from the same page go out in one draw call instead
/// of one each. Each sprite is ringed by a copy of its own edge pixels, so that scaling never samples a
/// neighbour's.
class TextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;  ///< the page that holds it
        SDL_Rect source{};               ///< where on the page
        int width = 0;                   ///< image pixels
        int height = 0;
        bool opaque = false;  ///< every pixel fully opaque: drawn unfaded, it needs no blending
    };

    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// Our art is at most a few hundred pixels a side: a picture that claims more is refused before it is
    /// decoded (a 58-byte file may claim 65535x65535, which SDL would try to allocate whole).
    static constexpr int kMaxSide = 2048;
    /// The widest and tallest page made (less where the renderer's textures are smaller); a picture too
    /// big for a page with its ring gets a page of its own size.
    static constexpr int kPageSide = 1024;

    /// Reads a PNG of at most 16 MiB and kMaxSide pixels a side (the header is checked before decoding)
    /// into a surface the caller frees. Throws LoadError naming the file.
    static SDL_Surface* readPng(const std::filesystem::path& file);

    /// Loads every <name>.png of `folder` for which `wanted(name)` holds, packed into pages of their own (a
    /// name loaded before is replaced). Throws LoadError naming the first file that cannot be read, or the
    /// folder when a page cannot be made into a texture.
    void loadFolder(const std::filesystem::path& folder, const std::function<bool(const std::string&)>& wanted);
    /// The loaded sprite, or null.
    const Entry* find(const std::string& name) const;
    size_t size() const { return entries_.size(); }
    /// How many textures hold the sprites.
    size_t pages() const { return pages_.size(); }

private:
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> entries_;  // looked up for every sprite of every frame
    std::vector<SDL_Texture*> pages_;
};

}  // namespace engine
