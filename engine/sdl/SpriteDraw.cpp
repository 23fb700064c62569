#include "engine/sdl/SpriteDraw.h"

namespace engine {

void SpriteDraw::drawOn(SDL_Renderer* renderer) const {
    SDL_SetTextureAlphaMod(texture, alpha);
    SDL_SetTextureBlendMode(texture, opaqueImage && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyEx(renderer, texture, nullptr, &target, angle, nullptr, flip);
}

bool SpriteDraw::operator==(const SpriteDraw& other) const {
    return texture == other.texture && target.x == other.target.x && target.y == other.target.y &&
           target.w == other.target.w && target.h == other.target.h && alpha == other.alpha && angle == other.angle &&
           flip == other.flip && opaqueImage == other.opaqueImage;
}

}  // namespace engine
