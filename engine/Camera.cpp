/*
 * Converts between y-down viewport pixels and y-up world units with a single scale, recomputed by
 * setViewport from the size.
 */
#include "engine/Camera.h"

#include <algorithm>

namespace engine {

Camera::Camera(const CameraDef& def, int viewportWidth, int viewportHeight) : def_(def) {
    setViewport(viewportWidth, viewportHeight);
}

void Camera::setViewport(int width, int height) {
    // At least one pixel, so the scale that screenToWorld divides by is not zero.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    // The smaller ratio fits both extents: 540x960 with the default settings gives min(92.3, 93.1)
    // = 92.3.
    scale_ = std::min(static_cast<float>(height_) / def_.height, static_cast<float>(width_) / def_.minWidth);
}

Vec2 Camera::screenToWorld(Vec2 screen) const {
    return {def_.center.x + (screen.x - static_cast<float>(width_) * 0.5f) / scale_,
            def_.center.y - (screen.y - static_cast<float>(height_) * 0.5f) / scale_};
}

Vec2 Camera::worldToScreen(Vec2 world) const {
    return {static_cast<float>(width_) * 0.5f + (world.x - def_.center.x) * scale_,
            static_cast<float>(height_) * 0.5f - (world.y - def_.center.y) * scale_};
}

}  // namespace engine
