#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

/// Every sprite of the game as a texture, loaded once from <folder>/<name>.png and drawn with
/// nearest-neighbour scaling (pixel art stays sharp at any window size).
class TextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;  ///< image pixels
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

    /// Reads a PNG of at most 16 MiB and kMaxSide pixels a side (the header is checked before decoding)
    /// into a surface the caller frees. Throws LoadError naming the file.
    static SDL_Surface* readPng(const std::filesystem::path& file);

    /// Loads every <name>.png of `folder` for which `wanted(name)` holds. Throws LoadError naming the
    /// first file that cannot be read or turned into a texture.
    void loadFolder(const std::filesystem::path& folder, const std::function<bool(const std::string&)>& wanted);
    /// The loaded sprite, or null.
    const Entry* find(const std::string& name) const;
    size_t size() const { return entries_.size(); }

private:
    void load(const std::string& name, const std::filesystem::path& file);

    SDL_Renderer* renderer_;
    std::map<std::string, Entry> entries_;
};

}  // namespace engine
