/*
 * Puts one sprite on screen through SDL and compares two such sprites field by field.
 */
#include "engine/sdl/SpriteDraw.h"

namespace engine {

void SpriteDraw::drawOn(SDL_Renderer* renderer) const {
    // Sprites can share a texture, which remembers these settings, so each draw sets them anew;
    // otherwise one sprite's fade or shade would carry over to the next.
    SDL_SetTextureAlphaMod(texture, alpha);
    SDL_SetTextureColorMod(texture, shade, shade, shade);
    SDL_SetTextureBlendMode(texture, opaqueImage && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // The software renderer turns and mirrors through a scratch copy; a plain sprite needs none.
    if (angle == 0.0 && flip == SDL_FLIP_NONE) SDL_RenderCopy(renderer, texture, &source, &target);
    else SDL_RenderCopyEx(renderer, texture, &source, &target, angle, nullptr, flip);
}

// A field added to the struct must be compared here too, or a change in it goes unnoticed.
bool SpriteDraw::operator==(const SpriteDraw& other) const {
    return texture == other.texture && SDL_RectEquals(&source, &other.source) &&
           SDL_RectEquals(&target, &other.target) && alpha == other.alpha && shade == other.shade &&
           angle == other.angle && flip == other.flip && opaqueImage == other.opaqueImage;
}

}  // namespace engine
