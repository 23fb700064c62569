#pragma once

#include <SDL.h>

#include <vector>

#include "engine/sdl/SpriteDraw.h"

namespace engine {

/// The bottom of a scene's picture that stays the same from frame to frame (the background, the tiles):
/// drawn once into a texture the size of the window, then copied whole each frame until any of its
/// sprites is drawn differently or the window changes size. The picture is the same as drawing the
/// sprites one by one, which is what happens where the renderer cannot draw into textures.
class StaticLayer {
public:
    explicit StaticLayer(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~StaticLayer();
    StaticLayer(const StaticLayer&) = delete;
    StaticLayer& operator=(const StaticLayer&) = delete;

    /// Clears the window to black and draws `sprites` in order, clipped to `clip`.
    void draw(const std::vector<SpriteDraw>& sprites, const SDL_Rect& clip);

private:
    bool textureFits(int width, int height);
    void paint(const std::vector<SpriteDraw>& sprites, const SDL_Rect& clip) const;

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool painted_ = false;
    std::vector<SpriteDraw> sprites_;  // what the texture shows
    SDL_Rect clip_{};
};

}  // namespace engine
