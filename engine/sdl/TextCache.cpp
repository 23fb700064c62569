/*
 * Turns a text with its two colours into a texture the first time it is asked for and hands out
 * the stored line afterwards. The pixel font draws the surface, which is uploaded and then freed;
 * the cache owns the textures and destroys them all together, when it is full or goes away.
 */
#include "engine/sdl/TextCache.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/Log.h"

namespace engine {

namespace {

// "#ff8000" gives 255, 128, 0 with alpha 255; "#ff800080" gives the same colour with alpha 128. A
// wrong length or a digit that is not hexadecimal gives none.
std::optional<SDL_Color> parseColor(const std::string& text) {
    const bool shapeOk = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                         text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!shapeOk) return std::nullopt;
    auto byte = [&](size_t at) { return static_cast<Uint8>(std::strtoul(text.substr(at, 2).c_str(), nullptr, 16)); };
    return SDL_Color{byte(1), byte(3), byte(5), text.size() == 9 ? byte(7) : Uint8{255}};
}

std::string codePoint(char32_t code) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
    return name;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, const std::filesystem::path& font) : renderer_(renderer), font_(font) {}

TextCache::~TextCache() { clear(); }

const TextCache::Line* TextCache::line(const std::string& text, const std::string& color, const std::string& outline) {
    if (text.empty()) return nullptr;
    const Key key{text, color, outline};
    if (auto it = lines_.find(key); it != lines_.end()) return &it->second;
    for (char32_t code : font_.missing(text))
        if (warned_.insert(code).second)
            logWarning("the font has no " + codePoint(code) + " (in \"" + text + "\"): drawn as a box");
    const SDL_Color fill = parseColor(color).value_or(SDL_Color{255, 255, 255, 255});
    const SDL_Color ring = parseColor(outline).value_or(SDL_Color{0, 0, 0, 0});
    // Drawn opaque: the fill's own alpha fades the whole line, outline and all, as a sprite's would.
    SDL_Surface* surface = font_.draw(text, {fill.r, fill.g, fill.b, 255}, ring);
    // A failure is not stored, so the next call for the same line tries again.
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    const Line made{texture, surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SDL_SetTextureAlphaMod(texture, fill.a);
    // Clearing destroys every texture handed out before, so a caller should use its line before
    // asking for another. The new texture is not in the map yet and survives.
    if (lines_.size() >= kMaxLines) clear();
    return &lines_.emplace(key, made).first->second;
}

void TextCache::clear() {
    for (auto& [key, l] : lines_) SDL_DestroyTexture(l.texture);
    lines_.clear();
}

}  // namespace engine
