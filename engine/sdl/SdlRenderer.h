#pragma once

#include <SDL.h>

#include <optional>
#include <set>
#include <string>

#include "engine/Vec2.h"
#include "engine/sdl/SpriteDraw.h"
#include "engine/sdl/StaticLayer.h"

namespace engine {

class GameObject;
class LocalAdService;
class Scene;
class TextCache;
class TextureCache;

/// Draws a scene through its camera: every active object's sprite and text, lowest layer first, then
/// lowest order, then creation order; sprites 40 image pixels per world unit times their scale, centred
/// on the object, turned with it, flipped and faded as their renderer says. Outside the camera's design
/// area the window stays black (letterbox bars). On the software renderer the leading sprites of objects
/// that nothing moves (no behaviours, animator or moving body) come from a static layer, redrawn only when
/// one of them changes.
class SdlRenderer {
public:
    static constexpr float kImagePixelsPerUnit = 40.0f;

    /// The caches must outlive the renderer and belong to `renderer`.
    SdlRenderer(SDL_Renderer* renderer, const TextureCache& sprites, TextCache& text);

    /// Clears the window and draws the scene, every object moved by `shakePixels` (screen pixels), and
    /// returns true. A scene that has not run a frame yet (one loaded at the end of this frame) draws
    /// nothing and returns false: the target keeps the last picture until the scene's first frame step
    /// has built it.
    bool drawScene(const Scene& scene, Vec2 shakePixels = {});
    /// Covers the game area with the advert that `ads` is showing (its coins spin and bob), its countdown
    /// and, once it may be skipped, the skip button, drawn pressed while held. Draws nothing when no
    /// advert shows.
    void drawAdvert(const Scene& scene, const LocalAdService& ads);

    /// The screen rectangle (pixels) that shows the camera's design area: the viewport less the bars.
    static SDL_Rect gameArea(const Scene& scene);
    /// Where the advert's skip button is drawn, for the given game area.
    static SDL_Rect skipButton(const SDL_Rect& gameArea);

private:
    /// How the object's sprite goes on screen; none (after a warning) for a sprite that was not loaded.
    std::optional<SpriteDraw> spriteDraw(GameObject& object, const Scene& scene, Vec2 shakePixels);
    void drawText(GameObject& object, const Scene& scene, Vec2 shakePixels);
    /// The advert's coins, spinning and bobbing `seconds` into it.
    void drawAdvertCoins(const SDL_Rect& area, double seconds);
    void warnOnce(const std::string& sprite);

    SDL_Renderer* renderer_;
    const TextureCache& sprites_;
    TextCache& text_;
    std::set<std::string> warned_;  // sprites the game asked for that do not exist
    // The software renderer copies an opaque sprite faster without blending, and keeps the still sprites
    // at the bottom in a texture (StaticLayer) rather than copying each of them again every frame. A
    // graphics chip draws the sprites that follow one another from a page of the atlas in one call while
    // their blend mode stays the same (blending an opaque pixel gives the same pixel), so there every
    // sprite blends and every sprite is drawn every frame: a kept texture would save it little and would
    // stall it for a change of render target whenever the picture is kept anew, as on every scene switch.
    bool software_ = false;
    StaticLayer staticLayer_;
    std::vector<SpriteDraw> settled_;  // this frame's static sprites, kept to reuse the list's memory
};

}  // namespace engine
