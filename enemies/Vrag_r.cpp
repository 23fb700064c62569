/*
 * Hands the engine's moments to EnemyFlow and keeps only this enemy's own shot cycle, ledge turn
 * and shot. The two private steps share timer_shoot and directionInput: shotCycle counts the timer
 * down and may stop the enemy, while turnAtLedgesFiring fires only once the timer is below 0 and
 * then winds it up again. A heading of 0 meets neither ledge test, so a standing enemy does not
 * turn or fire there.
 */
#include "enemies/Vrag_r.h"

#include "enemies/EnemyFlow.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace enemies {

namespace {

constexpr float kCycleRestart = 200.0f;
constexpr float kShotDx = 0.22f;

}  // namespace

void Vrag_r::fields(engine::FieldVisitor& v) {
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

void Vrag_r::onCreate() { EnemyFlow::create(*this); }

void Vrag_r::start() { EnemyFlow::start(*this); }

void Vrag_r::fixedUpdate() { EnemyFlow::sense(*this); }

void Vrag_r::update() { EnemyFlow::update(*this); }

void Vrag_r::shotCycle() {
    // No reset here: the timer rests at -1 until a ledge turn fires.
    if (timer_shoot >= 0.0f) timer_shoot -= 1.0f;
    // After a restart at 200 the enemy walks for 50 steps, stands from 149 down to 101, keeps its
    // 0 at exactly 100 because neither branch takes that value, and draws a new heading at 99.
    if (timer_shoot > 100.0f && timer_shoot < 150.0f) directionInput = 0;
    else if (directionInput == 0 && timer_shoot < 100.0f) directionInput = steps::drawHeadingEvenly(*this);
}

void Vrag_r::turnAtLedgesFiring() {
    if (directionInput == 1 && !IsGrounded_right) {
        directionInput = -1;
        // The heading is already reversed here, so Shoot sends the bullet away from this ledge.
        if (timer_shoot < 0.0f) {
            Shoot();
            timer_shoot = kCycleRestart;
        }
    }
    // Tested after the first turn, not instead of it: with both sensors false a heading of 1
    // becomes -1 and then 1 again in one call. The timer just set to 200 keeps that to one shot.
    if (directionInput == -1 && !IsGrounded_left) {
        directionInput = 1;
        if (timer_shoot < 0.0f) {
            Shoot();
            timer_shoot = kCycleRestart;
        }
    }
}

void Vrag_r::onCollisionStay(engine::Collider& other) { EnemyFlow::reverseOnEnemy(*this, other); }

void Vrag_r::Shoot() {
    const engine::Vec2 p = gameObject().position().xy();
    if (directionInput < 0) scene().instantiate(pulia_l, {p.x - kShotDx, p.y});
    else scene().instantiate(pulia_r, {p.x + kShotDx, p.y});
    EnemyFlow::sound(*this, EnemyCue::Shot);
}

void Vrag_r::Die() { EnemyFlow::takeHit(*this); }

}  // namespace enemies
