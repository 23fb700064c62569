/*
 * Ties the plain enemy to the shared enemy routines: its lifecycle, contact, shot and hit handlers
 * pass the object to EnemyFlow, a friend that works directly on its private state, while this
 * class supplies the registered fields, the jump impulse and the shot offset.
 */
#include "enemies/Vrag_g.h"

#include "enemies/EnemyFlow.h"
#include "engine/GameObject.h"

namespace enemies {

namespace {

constexpr float kJumpForce = 4.0f;
constexpr float kShotDx = 0.22f;

}  // namespace

// Base fields go first, then this class's own in the order the header declares them; a member
// added there reaches the visitor only through a line here.
void Vrag_g::fields(engine::FieldVisitor& v) {
    Unit::fields(v);
    HOPSHOT_FIELD(v, Private, MaxLevel);
    HOPSHOT_FIELD(v, Private, t_level);
    HOPSHOT_FIELD(v, Public, Resp_Vrag);
    HOPSHOT_FIELD(v, Public, timer_shoot);
    HOPSHOT_FIELD(v, Public, directionInput);
    HOPSHOT_FIELD(v, Private, speed);
    HOPSHOT_FIELD(v, Private, sprite);
    HOPSHOT_FIELD(v, Private, animator);
    HOPSHOT_FIELD(v, Private, IsGrounded_right);
    HOPSHOT_FIELD(v, Private, IsGrounded_left);
    HOPSHOT_FIELD(v, Private, target);
    HOPSHOT_FIELD(v, Public, pil_1);
    HOPSHOT_FIELD(v, Public, pil_2);
    HOPSHOT_FIELD(v, Public, pulia_r);
    HOPSHOT_FIELD(v, Public, pulia_l);
    HOPSHOT_FIELD(v, Private, IsDeath);
    HOPSHOT_FIELD(v, Private, DeathTime);
    HOPSHOT_FIELD(v, Public, moneta);
    HOPSHOT_FIELD(v, Public, D);
}

void Vrag_g::onCreate() { EnemyFlow::create(*this); }

void Vrag_g::start() { EnemyFlow::start(*this); }

void Vrag_g::fixedUpdate() { EnemyFlow::sense(*this); }

void Vrag_g::update() { EnemyFlow::update(*this); }

void Vrag_g::onCollisionStay(engine::Collider& other) { EnemyFlow::reverseOnEnemy(*this, other); }

// The last argument is the height offset: 0 keeps both bullets level with the enemy.
void Vrag_g::Shoot() { EnemyFlow::shootBothWays(*this, kShotDx, 0.0f); }

void Vrag_g::Jump() { steps::pushUp(*this, kJumpForce); }

void Vrag_g::Die() { EnemyFlow::takeHit(*this); }

}  // namespace enemies
