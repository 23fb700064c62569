#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

/// Lines of text rendered once with the game's font and kept as textures until the cache fills up.
class TextCache {
public:
    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0;   ///< pixels
        int height = 0;
    };

    /// Opens the font file now so that a missing or broken font stops start-up. Throws LoadError.
    TextCache(SDL_Renderer* renderer, const std::filesystem::path& fontFile);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// `text` in `color` ("#rrggbb" or "#rrggbbaa"; anything else is white), letters `pixelHeight` high.
    /// Null for empty text or a size below one pixel.
    const Line* line(const std::string& text, int pixelHeight, const std::string& color);

private:
    using Key = std::tuple<std::string, int, std::string>;
    static constexpr size_t kMaxLines = 256;  // the HUD's changing numbers must not grow it for ever
    static constexpr size_t kMaxFonts = 16;

    TTF_Font* font(int pixelHeight);
    void clear();

    SDL_Renderer* renderer_;
    std::filesystem::path fontFile_;
    std::map<int, TTF_Font*> fonts_;
    std::map<Key, Line> lines_;
};

}  // namespace engine
