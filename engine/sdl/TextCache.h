#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "engine/sdl/PixelFont.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// Lines of text drawn once with the game's pixel font and kept as textures until the cache fills up. A
/// line's texture holds one texel per font pixel, so the same texture serves every size: it is shown
/// scaled with nearest-neighbour sampling, as the sprites are.
class TextCache {
public:
    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0;  ///< font pixels, the outline included
        int height = 0;
    };

    /// Reads the font now (the picture `font`, its metrics beside it) so that a missing or broken font
    /// stops start-up. Throws LoadError.
    TextCache(SDL_Renderer* renderer, const std::filesystem::path& font);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// `text` in `color`, with a one-pixel outline in `outline` when that is a colour ("" for none). Colours
    /// are "#rrggbb" or "#rrggbbaa"; any other fill is white, any other outline none. Characters the font
    /// lacks are drawn as boxes, with one warning each. Null for empty text.
    const Line* line(const std::string& text, const std::string& color, const std::string& outline = "");
    const PixelFont& font() const { return font_; }

private:
    using Key = std::tuple<std::string, std::string, std::string>;
    static constexpr size_t kMaxLines = 256;  // the changing numbers must not grow it for ever

    void clear();

    SDL_Renderer* renderer_;
    PixelFont font_;
    std::map<Key, Line> lines_;
    std::set<char32_t> warned_;
};

}  // namespace engine
