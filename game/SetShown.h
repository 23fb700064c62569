#pragma once

#include "engine/Refs.h"

namespace engine {
class Scene;
}

namespace game {

/// Shows (activates) or hides the scene object `ref` names; does nothing when it names none.
void setShown(const engine::Scene& scene, engine::ObjectRef ref, bool shown);

}  // namespace game
