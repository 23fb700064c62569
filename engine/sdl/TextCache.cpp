/*
 * Turns strings into textures and reuses them for requests with the same text, pixel height and
 * colour string. On a miss, line gets a font of the right size from font, renders the text,
 * uploads it and stores the result. Both maps have a size limit and are emptied in full on
 * reaching it, not entry by entry.
 */
#include "engine/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>

#include "engine/sdl/LoadError.h"

namespace engine {

namespace {

SDL_Color parseColor(const std::string& text) {
    // The digits are checked up front because the result of strtoul is used without any error
    // check. "#ff800040" gives 255, 128, 0 with alpha 64, and "#ff8000" the same colour with alpha
    // 255.
    const bool shapeOk = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                         text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!shapeOk) return {255, 255, 255, 255};
    auto byte = [&](size_t at) { return static_cast<Uint8>(std::strtoul(text.substr(at, 2).c_str(), nullptr, 16)); };
    return {byte(1), byte(3), byte(5), text.size() == 9 ? byte(7) : Uint8{255}};
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, const std::filesystem::path& fontFile)
    : renderer_(renderer), fontFile_(fontFile) {
    if (!font(24)) throw LoadError(fontFile_, std::string("cannot read the font: ") + TTF_GetError());
}

TextCache::~TextCache() {
    clear();
    for (auto& [size, f] : fonts_) TTF_CloseFont(f);
}

TTF_Font* TextCache::font(int pixelHeight) {
    auto it = fonts_.find(pixelHeight);
    if (it != fonts_.end()) return it->second;
    // Finished lines are textures and survive this, but a TTF_Font pointer from an earlier call
    // does not.
    if (fonts_.size() >= kMaxFonts) {  // window resizes keep asking for new sizes
        for (auto& [size, f] : fonts_) TTF_CloseFont(f);
        fonts_.clear();
    }
    TTF_Font* opened = TTF_OpenFont(fontFile_.c_str(), pixelHeight);
    if (opened) fonts_.emplace(pixelHeight, opened);
    return opened;
}

const TextCache::Line* TextCache::line(const std::string& text, int pixelHeight, const std::string& color) {
    if (text.empty() || pixelHeight < 1) return nullptr;
    const Key key{text, pixelHeight, color};
    if (auto it = lines_.find(key); it != lines_.end()) return &it->second;
    TTF_Font* f = font(pixelHeight);
    if (!f) return nullptr;
    const SDL_Color rgba = parseColor(color);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(f, text.c_str(), {rgba.r, rgba.g, rgba.b, 255});
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    const Line made{texture, surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureAlphaMod(texture, rgba.a);
    // Emptying the cache destroys the textures handed out before, so a returned Line must be used
    // before the next call that adds one.
    if (lines_.size() >= kMaxLines) clear();
    return &lines_.emplace(key, made).first->second;
}

void TextCache::clear() {
    for (auto& [key, l] : lines_) SDL_DestroyTexture(l.texture);
    lines_.clear();
}

}  // namespace engine
