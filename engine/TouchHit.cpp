/*
 * Finds what lies under touches by casting their points through the scene's camera; the button
 * list is built from one such cast for each touch still down.
 */
#include "engine/TouchHit.h"

#include <algorithm>

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

RaycastHit raycastTouch(const Scene& scene, const Touch& touch) {
    return scene.raycastPoint(scene.camera().screenToWorld(touch.position));
}

std::vector<const GameObject*> pressedButtons(const Scene& scene, const Input& input) {
    std::vector<const GameObject*> pressed;
    for (int i = 0; i < input.touchCount(); ++i) {
        const Touch& touch = input.touch(i);
        if (touch.phase == TouchPhase::Ended) continue;
        const RaycastHit hit = raycastTouch(scene, touch);
        // Only the collider on top counts: one that is not uiOnly hides a button beneath it, and
        // the touch presses nothing.
        if (!hit || !hit.collider->uiOnly()) continue;
        const GameObject* button = &hit.collider->gameObject();
        if (std::find(pressed.begin(), pressed.end(), button) == pressed.end()) pressed.push_back(button);
    }
    return pressed;
}

}  // namespace engine
