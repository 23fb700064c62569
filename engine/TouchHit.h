#pragma once

#include <vector>

#include "engine/Input.h"
#include "engine/RaycastHit.h"

namespace engine {

class GameObject;
class Scene;

/// The point ray cast under a touch: its screen position through the scene's camera, then the collider
/// drawn on top at that world point.
RaycastHit raycastTouch(const Scene& scene, const Touch& touch);

/// The on-screen buttons (objects whose collider is for on-screen buttons only) that a finger or the mouse
/// is on now: for each touch that has not ended, the button drawn on top under it. Pictures draw them
/// pressed; each is listed once, in the order of the touches.
std::vector<const GameObject*> pressedButtons(const Scene& scene, const Input& input);

}  // namespace engine
