#include "enemies/Vrag_serii.h"

#include "enemies/EnemySteps.h"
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

void Vrag_serii::onCreate() {
    sprite = gameObject().sprite();
    animator = gameObject().animator();
    target = gameObject().collider();
}

void Vrag_serii::start() {
    MaxLevel = steps::storedMaxLevel(*this);
    t_level = steps::levelNumber(*this);
    // The first frame step may come before any physics tick: read the ground the level was built on now.
    Chack_right();
    Chack_left();
}

void Vrag_serii::fixedUpdate() {
    Chack_right();
    Chack_left();
}

void Vrag_serii::Chack_right() { IsGrounded_right = steps::groundUnder(*this, 1.0f, steps::kSensorRadius); }

void Vrag_serii::Chack_left() { IsGrounded_left = steps::groundUnder(*this, -1.0f, steps::kSensorRadius); }

void Vrag_serii::update() {
    if (IsDeath)
        dyingStep();
    else
        livingStep();
}

void Vrag_serii::livingStep() {
    steps::replaceWhenFallen(*this, Resp_Vrag);
    steps::turnAtBounds(*this, directionInput);
    steps::walk(*this, directionInput, speed, sprite);
    State(directionInput != 0 ? CharState7::Vrag_serii_Run : CharState7::Vrag_serii_Idle);
    turnAtLedgesFiring();
    steps::dust(*this, directionInput, pil_1, pil_2);
}

void Vrag_serii::turnAtLedgesFiring() {
    if (directionInput == 1 && !IsGrounded_right) {
        directionInput = -1;
        Shoot();
    }
    if (directionInput == -1 && !IsGrounded_left) {
        directionInput = 1;
        Shoot();
    }
}

void Vrag_serii::dyingStep() {
    if (steps::countDownDeath(DeathTime)) {
        State(CharState7::Vrag_serii_Death);
        return;
    }
    steps::deathBurst(*this, pil_1, pil_2, D);
}

void Vrag_serii::onCollisionStay(engine::Collider& other) {
    if (other.gameObject().tag() == kVragTag) directionInput = directionInput == 1 ? -1 : 1;
}

void Vrag_serii::Shoot() {
    const engine::Vec2 p = gameObject().position().xy();
    if (directionInput == 1)
        scene().instantiate(pulia_l, {p.x - kShotDx, p.y});
    else
        scene().instantiate(pulia_r, {p.x + kShotDx, p.y});
    steps::tellPlayerOfShot(*this);
}

void Vrag_serii::Die() {
    steps::startDeath(*this, target, t_level, MaxLevel, moneta);
    IsDeath = true;
}

void Vrag_serii::Point_1() {
    if (steps::reactToPoint(*this, 1, Resp_Vrag, pulia_l, pulia_r)) Die();
}

void Vrag_serii::Point_2() {
    if (steps::reactToPoint(*this, 2, Resp_Vrag, pulia_l, pulia_r)) Die();
}

void Vrag_serii::Point_3() {
    if (steps::reactToPoint(*this, 3, Resp_Vrag, pulia_l, pulia_r)) Die();
}

CharState7 Vrag_serii::State() const { return static_cast<CharState7>(engine::readState(animator)); }

void Vrag_serii::State(CharState7 value) { engine::writeState(animator, static_cast<int>(value)); }

}  // namespace enemies
