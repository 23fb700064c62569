/*
 * Hands the engine's moments and the trigger points to EnemyFlow, but does the ledge turn, the
 * reversal on contact and the shot itself. No timer takes part, so every ledge turn fires. The
 * turn reads the two sensor flags and reverses the heading, and Shoot then fires against that new
 * heading.
 */
#include "enemies/Vrag_serii.h"

#include "enemies/EnemyFlow.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace enemies {

namespace {

constexpr float kShotDx = 0.22f;
const char kVragTag[] = "Vrag";

}  // namespace

void Vrag_serii::fields(engine::FieldVisitor& v) {
    Unit::fields(v);
    HOPSHOT_FIELD(v, Private, MaxLevel);
    HOPSHOT_FIELD(v, Private, t_level);
    HOPSHOT_FIELD(v, Public, Resp_Vrag);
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

void Vrag_serii::onCreate() { EnemyFlow::create(*this); }

void Vrag_serii::start() { EnemyFlow::start(*this); }

void Vrag_serii::fixedUpdate() { EnemyFlow::sense(*this); }

void Vrag_serii::update() { EnemyFlow::update(*this); }

void Vrag_serii::turnAtLedgesFiring() {
    if (directionInput == 1 && !IsGrounded_right) {
        directionInput = -1;
        // The reversal has to come first, because Shoot picks the side opposite to the heading:
        // after a turn at the right ledge the heading is -1, so pulia_r starts 0.22 to the right,
        // on the ledge's side.
        Shoot();
    }
    // Both blocks can run in one call: with neither side grounded, a heading of 1 turns twice,
    // fires right and then left, and ends at 1 again.
    if (directionInput == -1 && !IsGrounded_left) {
        directionInput = 1;
        Shoot();
    }
}

void Vrag_serii::onCollisionStay(engine::Collider& other) {
    if (other.gameObject().tag() == kVragTag) directionInput = directionInput == 1 ? -1 : 1;
}

void Vrag_serii::Shoot() {
    const engine::Vec2 p = gameObject().position().xy();
    if (directionInput == 1) scene().instantiate(pulia_l, {p.x - kShotDx, p.y});
    else scene().instantiate(pulia_r, {p.x + kShotDx, p.y});
    EnemyFlow::sound(*this, EnemyCue::Shot);
}

void Vrag_serii::Die() { EnemyFlow::takeHit(*this); }

void Vrag_serii::Point_1() { EnemyFlow::point(*this, 1); }

void Vrag_serii::Point_2() { EnemyFlow::point(*this, 2); }

void Vrag_serii::Point_3() { EnemyFlow::point(*this, 3); }

}  // namespace enemies
