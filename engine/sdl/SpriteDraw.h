#pragma once

#include <SDL.h>

namespace engine {

/// One sprite as the renderer puts it on screen: the texture and the part of it that shows the sprite, the
/// target rectangle in screen pixels, its opacity, its shade (255 as drawn, less darkens it), its turn
/// (degrees clockwise) and its mirroring. An opaque image marked so is copied without blending, which gives
/// the same pixels faster on the software renderer (SDL leaves the corners of a turned copy alone).
struct SpriteDraw {
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};
    SDL_Rect target{};
    Uint8 alpha = 255;
    double angle = 0.0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    bool opaqueImage = false;
    Uint8 shade = 255;

    /// Draws the sprite (changes the texture's colour and alpha modulation and blend mode).
    void drawOn(SDL_Renderer* renderer) const;
    bool operator==(const SpriteDraw& other) const;
};

}  // namespace engine
