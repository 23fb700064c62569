/*
 * Throws a shot upward with one impulse at its start, then shifts it along its right axis by the
 * frame time, which makes 1 unit/s; contacts go to enemyShotHit.
 */
#include "combat/Pulia_r_type2.h"

#include "combat/ShotHit.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace combat {

namespace {

constexpr float kThrow = 3.5f;
constexpr float kLifetime = 1.55f;

}  // namespace

void Pulia_r_type2::start() {
    // Without a body there is no throw, yet the shot still expires.
    if (engine::RigidBody* body = gameObject().body()) body->addImpulse(gameObject().up() * kThrow);
    scene().destroyAfter(gameObject(), kLifetime);
}

void Pulia_r_type2::update() {
    const engine::Vec3 from = gameObject().position();
    const engine::Vec2 along = gameObject().right();
    gameObject().setPosition(
        engine::moveTowards(from, {from.x + along.x, from.y + along.y, from.z}, engine().frameTime()));
}

void Pulia_r_type2::onTriggerEnter(engine::Collider& other) { enemyShotHit(*this, other); }

}  // namespace combat
