/*
 * Looks the reference up at each call, so no object pointer is kept between calls.
 */
#include "game/SetShown.h"

#include "engine/Scene.h"

namespace game {

void setShown(const engine::Scene& scene, engine::ObjectRef ref, bool shown) {
    if (engine::GameObject* object = scene.get(ref)) object->setActive(shown);
}

}  // namespace game
