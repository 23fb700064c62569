#pragma once

#include "engine/Input.h"
#include "engine/RaycastHit.h"

namespace engine {

class Scene;

/// The point ray cast under a touch: its screen position through the scene's camera, then the collider
/// drawn on top at that world point.
RaycastHit raycastTouch(const Scene& scene, const Touch& touch);

}  // namespace engine
