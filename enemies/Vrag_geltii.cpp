/*
 * Forwards the handlers of an enemy that also reacts to trigger points into EnemyFlow, so a change
 * of its behaviour there can reach the other enemy classes too, while the constants and the field
 * list here stay its own.
 */
#include "enemies/Vrag_geltii.h"

#include "enemies/EnemyFlow.h"
#include "engine/GameObject.h"

namespace enemies {

namespace {

constexpr float kJumpForce = 4.0f;
constexpr float kShotDx = 0.22f;

}  // namespace

void Vrag_geltii::fields(engine::FieldVisitor& v) {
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
    // This is the one registered name that Vrag_g does not have; the rest of the list matches that
    // class.
    HOPSHOT_FIELD(v, Private, Liave);
    HOPSHOT_FIELD(v, Public, D);
}

void Vrag_geltii::onCreate() { EnemyFlow::create(*this); }

void Vrag_geltii::start() { EnemyFlow::start(*this); }

void Vrag_geltii::fixedUpdate() { EnemyFlow::sense(*this); }

void Vrag_geltii::update() { EnemyFlow::update(*this); }

void Vrag_geltii::onCollisionStay(engine::Collider& other) { EnemyFlow::reverseOnEnemy(*this, other); }

void Vrag_geltii::Shoot() { EnemyFlow::shootBothWays(*this, kShotDx, 0.0f); }

// Pushes without a ground test of its own, unlike Vrag_gr::Jump, which refuses when both ledge
// sensors are empty.
void Vrag_geltii::Jump() { steps::pushUp(*this, kJumpForce); }

void Vrag_geltii::Die() { EnemyFlow::takeHit(*this); }

// The three Point methods differ only in the kind number they pass, so the reaction itself is
// chosen inside EnemyFlow::point.
void Vrag_geltii::Point_1() { EnemyFlow::point(*this, 1); }

void Vrag_geltii::Point_2() { EnemyFlow::point(*this, 2); }

void Vrag_geltii::Point_3() { EnemyFlow::point(*this, 3); }

}  // namespace enemies
