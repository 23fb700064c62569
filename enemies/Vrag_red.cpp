/*
 * Runs an enemy that checks its footing before moving and stops once per cycle to fire. livingStep
 * advances the timer, settles the heading, then asks walksThisStep whether to move at all. That
 * method can also change the heading and fire, so it must run after the timer update and before
 * the walk.
 */
#include "enemies/Vrag_red.h"

#include "enemies/EnemyFlow.h"
#include "engine/GameObject.h"

namespace enemies {

namespace {

constexpr float kJumpForce = 4.05f;
constexpr float kShotDx = 0.05f;
constexpr float kShotDy = 0.21f;

}  // namespace

void Vrag_red::fields(engine::FieldVisitor& v) {
    Unit::fields(v);
    HOPSHOT_FIELD(v, Private, MaxLevel);
    HOPSHOT_FIELD(v, Private, t_level);
    HOPSHOT_FIELD(v, Public, Resp_Vrag);
    HOPSHOT_FIELD(v, Public, pulia_r);
    HOPSHOT_FIELD(v, Public, pulia_l);
    HOPSHOT_FIELD(v, Private, speed);
    HOPSHOT_FIELD(v, Public, directionInput);
    HOPSHOT_FIELD(v, Private, target);
    HOPSHOT_FIELD(v, Private, sprite);
    HOPSHOT_FIELD(v, Private, animator);
    HOPSHOT_FIELD(v, Public, pil_1);
    HOPSHOT_FIELD(v, Public, pil_2);
    HOPSHOT_FIELD(v, Private, IsDeath);
    HOPSHOT_FIELD(v, Private, DeathTime);
    HOPSHOT_FIELD(v, Public, moneta);
    HOPSHOT_FIELD(v, Private, IsGrounded_right);
    HOPSHOT_FIELD(v, Private, IsGrounded_left);
    HOPSHOT_FIELD(v, Public, timer_shoot);
    HOPSHOT_FIELD(v, Public, D);
}

void Vrag_red::onCreate() { EnemyFlow::create(*this); }

void Vrag_red::start() { EnemyFlow::start(*this); }

void Vrag_red::fixedUpdate() { EnemyFlow::sense(*this); }

void Vrag_red::update() { EnemyFlow::update(*this); }

void Vrag_red::livingStep() {
    steps::replaceWhenFallen(*this, Resp_Vrag);
    if (timer_shoot >= 0.0f) timer_shoot -= 1.0f;
    // The wrap happens in the same step as the drop below 0, so later code sees 300 down to 0, a
    // cycle of 301 steps.
    if (timer_shoot < 0.0f) timer_shoot = 300.0f;
    // Turning before the walk means a missing ledge changes this step's movement, not the next
    // one's.
    steps::turnAtLedges(directionInput, IsGrounded_right, IsGrounded_left);
    steps::turnAtBounds(*this, directionInput);
    if (!walksThisStep()) return;
    steps::walk(*this, directionInput, speed, sprite);
    // Needed on the step that ends the stand: walksThisStep has just shown kIdle there before
    // returning true.
    if (directionInput == 1 || directionInput == -1) EnemyFlow::show(*this, kRun);
    steps::dust(*this, directionInput, pil_1, pil_2);
}

bool Vrag_red::walksThisStep() {
    const float t = timer_shoot;
    // In whole steps the window holds the heading at 0 from 69 to 41. At 40 the enemy still
    // stands, and at 39 it draws a heading and walks in that same step.
    if (t > 40.0f && t < 70.0f) {
        directionInput = 0;
        // Every wrap sets the timer to 300, so later cycles count in whole numbers and meet 55 on
        // exactly one step.
        if (t == 55.0f) Shoot();
    }
    if (directionInput != 0) return true;
    EnemyFlow::show(*this, kIdle);
    // Standing, it keeps the flip it walked with.
    if (t >= 40.0f) return false;
    directionInput = steps::drawHeadingEvenly(*this);
    return true;
}

void Vrag_red::onCollisionStay(engine::Collider& other) { EnemyFlow::reverseOnEnemy(*this, other); }

void Vrag_red::Shoot() { EnemyFlow::shootBothWays(*this, kShotDx, kShotDy); }

void Vrag_red::Jump() { steps::pushUp(*this, kJumpForce); }

void Vrag_red::Die() { EnemyFlow::takeHit(*this); }

}  // namespace enemies
