#pragma once

#include <functional>
#include <string>

#include "engine/RaycastHit.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace game {

/// The menus' touch-to-object test: every touch of this frame, index 0 up to the touch count, is looked
/// at in turn; one whose phase is Began is ray cast under its screen point through the scene's camera,
/// the result is stored in `hit`, and when a collider was hit `onName` gets the name of its object.
void touchTest(engine::Engine& engine, const engine::Scene& scene, engine::RaycastHit& hit,
               const std::function<void(const std::string&)>& onName);

}  // namespace game
