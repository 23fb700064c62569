#pragma once

#include "engine/Vec2.h"

namespace engine {

/// Camera settings of a scene (world units).
struct CameraDef {
    Vec2 center{0.0f, 0.0f};
    float height = 10.4f;   ///< world units shown from top to bottom at the design aspect
    float minWidth = 5.8f;  ///< world units always visible across, whatever the window's shape
};

/// Orthographic camera over a viewport of pixels (origin top-left, y down), letterboxed so that at least
/// `height` x `minWidth` world units are visible.
class Camera {
public:
    Camera() = default;
    Camera(const CameraDef& def, int viewportWidth, int viewportHeight);

    /// Screen pixels per world unit.
    float pixelsPerUnit() const { return scale_; }
    Vec2 center() const { return def_.center; }
    /// World units shown from top to bottom of the design area; whatever the window's shape, the bars
    /// cover anything beyond it, so the view ends half this above and below the centre.
    float height() const { return def_.height; }
    int viewportWidth() const { return width_; }
    int viewportHeight() const { return height_; }
    void setViewport(int width, int height);

    Vec2 screenToWorld(Vec2 screen) const;
    Vec2 worldToScreen(Vec2 world) const;

private:
    CameraDef def_;
    int width_ = 540;
    int height_ = 960;
    float scale_ = 1.0f;
};

}  // namespace engine
