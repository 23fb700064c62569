#include "scenery/Listiy.h"

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "scenery/Sway.h"

namespace scenery {

namespace {
constexpr float kLift = 0.00012f;  // impulse per frame step, kg x world units per second
}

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
}

}  // namespace scenery
