/*
 * Keeps a painted copy of a list of sprites in a window-sized texture and shows it with a single
 * copy while nothing in the list changes. draw has textureFits match the texture to the output
 * size, then compares the sprites and clip with those last painted and repaints only on a
 * difference. With no sprites or no usable texture, paint draws straight to the window instead.
 */
#include "engine/sdl/StaticLayer.h"

namespace engine {

StaticLayer::~StaticLayer() {
    if (texture_) SDL_DestroyTexture(texture_);
}

void StaticLayer::draw(const std::vector<SpriteDraw>& sprites, const SDL_Rect& clip) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    if (sprites.empty() || !textureFits(width, height)) return paint(sprites, clip);
    // painted_ covers a new texture, whose contents are undefined even when sprites_ and clip_
    // still match. One sprite fading from alpha 255 to 254 repaints the whole list.
    if (!painted_ || sprites != sprites_ || !SDL_RectEquals(&clip, &clip_)) {
        SDL_SetRenderTarget(renderer_, texture_);
        paint(sprites, clip);
        SDL_SetRenderTarget(renderer_, nullptr);
        painted_ = true;
        sprites_ = sprites;
        clip_ = clip;
    }
    // The texture includes the black area outside clip, so clipping must be off for the copy to
    // reach it.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
}

bool StaticLayer::textureFits(int width, int height) {
    if (width == width_ && height == height_) return texture_ != nullptr;  // a failed size is not retried
    if (texture_) SDL_DestroyTexture(texture_);
    painted_ = false;
    width_ = width;
    height_ = height;
    texture_ = SDL_RenderTargetSupported(renderer_)
                   ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height)
                   : nullptr;
    if (texture_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);  // opaque: the copy replaces what was there
    return texture_ != nullptr;
}

void StaticLayer::paint(const std::vector<SpriteDraw>& sprites, const SDL_Rect& clip) const {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderSetClipRect(renderer_, &clip);
    for (const SpriteDraw& sprite : sprites) sprite.drawOn(renderer_);
}

}  // namespace engine
