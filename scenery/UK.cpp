/*
 * Spins the object by a fixed angle per update, whatever the frame time, and destroys it below a
 * set height.
 */
#include "scenery/UK.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace scenery {

namespace {
constexpr float kTurnPerStep = 0.5f;  // degrees per frame step
constexpr float kFloor = -8.0f;       // world y
}  // namespace

void UK::fields(engine::FieldVisitor& v) {
    HOPSHOT_FIELD(v, Private, target);
    HOPSHOT_FIELD(v, Private, ch);
}

void UK::onCreate() { target = gameObject().collider(); }

void UK::update() {
    ch += kTurnPerStep;
    // A null target skips the height test, so the object just keeps turning.
    if (target && target->gameObject().position().y < kFloor) scene().destroy(gameObject());
    gameObject().setRotation(-ch);
}

}  // namespace scenery
