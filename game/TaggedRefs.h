#pragma once

#include <string>
#include <vector>

#include "engine/Refs.h"

namespace engine {
class Scene;
}

namespace game {

/// References to every active, living object of the scene with this tag, in creation order.
std::vector<engine::ObjectRef> taggedRefs(const engine::Scene& scene, const std::string& tag);

}  // namespace game
