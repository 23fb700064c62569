/*
 * Casts a ray for each touch that begins in this frame and reports the object it hits.
 */
#include "game/TouchTest.h"

#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TouchHit.h"

namespace game {

void touchTest(engine::Engine& engine, const engine::Scene& scene, engine::RaycastHit& hit,
               const std::function<void(const std::string&)>& onName) {
    engine::Input& input = engine.input();
    for (int i = 0; i < input.touchCount(); ++i) {
        const engine::Touch& touch = input.touch(i);
        if (touch.phase != engine::TouchPhase::Began) continue;
        // Written on a miss too, so after the loop it holds the result of the last touch that
        // began; with none, the caller's value stays.
        hit = engine::raycastTouch(scene, touch);
        if (hit) onName(hit.collider->gameObject().name());
    }
}

}  // namespace game
