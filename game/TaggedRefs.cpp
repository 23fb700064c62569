/*
 * Turns the scene's tagged object pointers into references, which a caller can keep and resolve
 * later through the scene.
 */
#include "game/TaggedRefs.h"

#include "engine/Scene.h"

namespace game {

std::vector<engine::ObjectRef> taggedRefs(const engine::Scene& scene, const std::string& tag) {
    std::vector<engine::ObjectRef> refs;
    for (const engine::GameObject* object : scene.findAllWithTag(tag)) refs.push_back(engine::Scene::ref(object));
    return refs;
}

}  // namespace game
