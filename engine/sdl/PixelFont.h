#pragma once

#include <SDL.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {

/// The game's bitmap font: glyphs of one height, side by side in a picture (ink where a pixel is opaque),
/// and a .json file of the same name beside it that says where each one is. Both are made from
/// tools/art/font.txt by tools/pixelart.py. Lines are drawn one pixel per font pixel; whoever shows them
/// scales them by whole numbers.
class PixelFont {
public:
    /// Reads `image` and its metrics now. Throws LoadError naming the file that is missing or malformed.
    explicit PixelFont(const std::filesystem::path& image);

    /// Rows of every glyph, descenders included.
    int height() const { return height_; }
    /// Rows that capitals and digits fill, from the top; the rows below are for descenders.
    int baseline() const { return baseline_; }
    /// Whether every character of the UTF-8 `text` has a glyph.
    bool covers(const std::string& text) const;
    /// The characters of the UTF-8 `text` that have no glyph, each once, in the order they first come.
    std::u32string missing(const std::string& text) const;

    /// `text` (UTF-8) in `fill`, ringed by one pixel of `outline` unless its alpha is 0, on a transparent
    /// RGBA surface that the caller frees. A character without a glyph (or a byte that is not UTF-8) is
    /// drawn as an empty box. The surface is `baseline()` rows high (plus the outline) unless a letter
    /// reaches below it; null for empty text or when SDL cannot make the surface.
    SDL_Surface* draw(const std::string& text, SDL_Color fill, SDL_Color outline) const;

private:
    struct Glyph {
        int x = 0;
        int width = 0;
        bool descends = false;  ///< has ink below the baseline
    };

    const Glyph* glyph(char32_t code) const;
    bool ink(int x, int y) const { return ink_[static_cast<size_t>(y * atlasWidth_ + x)]; }

    int height_ = 0;
    int baseline_ = 0;
    int spacing_ = 0;
    int atlasWidth_ = 0;
    std::vector<bool> ink_;  // the picture's opaque pixels, row by row
    std::map<char32_t, Glyph> glyphs_;
};

}  // namespace engine
