/*
 * Activates or deactivates a referenced object; a reference that resolves to null is ignored.
 */
#include "menus/SetShown.h"

#include "engine/Scene.h"

namespace menus {

void setShown(const engine::Scene& scene, engine::ObjectRef ref, bool shown) {
    if (engine::GameObject* object = scene.get(ref)) object->setActive(shown);
}

}  // namespace menus
