#include "scenery/Listiy.h"

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "scenery/Sway.h"

namespace scenery {

namespace {
constexpr float kLift = 0.00012f;  // impulse per frame step, kg x world units per second
// How far below the view's bottom edge the leaf's centre must be for none of it to show (world units; a
// leaf is about 0.15 across).
constexpr float kOutOfSight = 0.2f;

float viewBottom(const engine::Camera& camera) {
    return camera.screenToWorld({0.0f, static_cast<float>(camera.viewportHeight())}).y;
}
}  // namespace

void Listiy::fields(engine::FieldVisitor& v) {
    HOPSHOT_FIELD(v, Private, xn);
    HOPSHOT_FIELD(v, Private, xk);
    HOPSHOT_FIELD(v, Public, directionInput);
    HOPSHOT_FIELD(v, Public, type_l);
}

void Listiy::start() {
    drawTurningPoints(gameObject(), xn, xk);
    startLifetime(gameObject(), type_l, directionInput);
}

void Listiy::update() {
    sway(gameObject(), xn, xk, directionInput);
    if (engine::RigidBody* body = gameObject().body()) body->addImpulse(gameObject().up() * kLift);
    // A leaf that has dropped out of the view is done with: it goes at once and frees its place under the cap.
    if (gameObject().position().y < viewBottom(scene().camera()) - kOutOfSight) scene().destroy(gameObject());
}

}  // namespace scenery
