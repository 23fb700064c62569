#pragma once

#include <SDL.h>

namespace engine {

/// One sprite as the renderer puts it on screen: the texture, the target rectangle in screen pixels, its
/// opacity, its turn (degrees clockwise) and its mirroring.
struct SpriteDraw {
    SDL_Texture* texture = nullptr;
    SDL_Rect target{};
    Uint8 alpha = 255;
    double angle = 0.0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;

    /// Draws the sprite (changes the texture's alpha modulation).
    void drawOn(SDL_Renderer* renderer) const;
    bool operator==(const SpriteDraw& other) const;
};

}  // namespace engine
