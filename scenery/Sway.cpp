/*
 * Moves an object back and forth between two x values and can give it a random lifetime. The
 * caller owns the state: drawTurningPoints must fill xn and xk before sway reads them,
 * startLifetime may set the direction, and sway changes it at the turns.
 */
#include "scenery/Sway.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace scenery {

namespace {
constexpr float kSwaySpeed = 0.19f;  // world units per second

struct Lifetimes {
    float shorter;  // seconds, on a draw of 1
    float longer;   // seconds, on a draw of 2; starts moving right
};

void scheduleEnd(engine::GameObject& object, Lifetimes lifetimes, int& directionInput) {
    if (object.scene().engine().random().clockInt(1, 3) == 2) {
        object.scene().destroyAfter(object, lifetimes.longer);
        directionInput = 1;
    } else {
        object.scene().destroyAfter(object, lifetimes.shorter);
    }
}
}  // namespace

void drawTurningPoints(engine::GameObject& object, float& xn, float& xk) {
    auto& random = object.scene().engine().random();
    const float x = object.position().x;
    // Each point lies at least 0.5 from the start x, so the span is 1 to 3 units wide.
    xn = x - random.range(0.5f, 1.5f);
    xk = x + random.range(0.5f, 1.5f);
}

void startLifetime(engine::GameObject& object, int type_l, int& directionInput) {
    if (type_l == 1) scheduleEnd(object, {15.0f, 24.0f}, directionInput);
    if (type_l == 2) scheduleEnd(object, {20.0f, 28.0f}, directionInput);
}

void sway(engine::GameObject& object, float xn, float xk, int& directionInput) {
    const engine::Vec3 position = object.position();
    // Between the points the direction is kept: with xn = 1 and xk = 3, x = 3.1 sets -1, while x =
    // 2 changes nothing.
    if (position.x < xn) directionInput = 1;
    if (position.x > xk) directionInput = -1;
    const engine::Vec2 step = object.right() * static_cast<float>(directionInput);
    const engine::Vec3 target{position.x + step.x, position.y + step.y, position.z};
    // The target only gives the heading; frame time limits the distance, so 0.1 s moves at most
    // 0.019 units.
    object.setPosition(engine::moveTowards(position, target, object.scene().engine().frameTime() * kSwaySpeed));
}

}  // namespace scenery
