/*
 * Finds what a touch hits by taking its screen position into world space.
 */
#include "engine/TouchHit.h"

#include "engine/Scene.h"

namespace engine {

RaycastHit raycastTouch(const Scene& scene, const Touch& touch) {
    return scene.raycastPoint(scene.camera().screenToWorld(touch.position));
}

}  // namespace engine
