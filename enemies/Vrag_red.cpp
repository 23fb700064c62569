#include "enemies/Vrag_red.h"

#include "enemies/EnemySteps.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace enemies {

namespace {

constexpr float kJumpForce = 4.05f;
constexpr float kShotDx = 0.05f;
constexpr float kShotDy = 0.21f;
const char kVragTag[] = "Vrag";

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

void Vrag_red::onCreate() {
    sprite = gameObject().sprite();
    animator = gameObject().animator();
    target = gameObject().collider();
}

void Vrag_red::start() {
    MaxLevel = steps::storedMaxLevel(*this);
    t_level = steps::levelNumber(*this);
    timer_shoot = static_cast<float>(engine().random().clockInt(1, 300));
    // The first frame step may come before any physics tick: read the ground the level was built on now.
    Chack_right();
    Chack_left();
}

void Vrag_red::fixedUpdate() {
    Chack_right();
    Chack_left();
}

void Vrag_red::Chack_right() { IsGrounded_right = steps::groundUnder(*this, 1.0f, steps::kSensorRadius); }

void Vrag_red::Chack_left() { IsGrounded_left = steps::groundUnder(*this, -1.0f, steps::kSensorRadius); }

void Vrag_red::update() {
    if (IsDeath)
        dyingStep();
    else
        livingStep();
}

void Vrag_red::livingStep() {
    steps::replaceWhenFallen(*this, Resp_Vrag);
    if (timer_shoot >= 0.0f) timer_shoot -= 1.0f;
    if (timer_shoot < 0.0f) timer_shoot = 300.0f;
    steps::turnAtLedges(directionInput, IsGrounded_right, IsGrounded_left);
    steps::turnAtBounds(*this, directionInput);
    if (!walksThisStep()) return;
    steps::walk(*this, directionInput, speed, sprite);
    if (directionInput == 1 || directionInput == -1) State(CharStateRed::V_Red_Run);
    steps::dust(*this, directionInput, pil_1, pil_2);
}

bool Vrag_red::walksThisStep() {
    const float t = timer_shoot;
    if (t > 40.0f && t < 70.0f) {
        directionInput = 0;
        if (t == 55.0f) Shoot();
    }
    if (directionInput != 0) return true;
    State(CharStateRed::V_Red_Idle);
    // Standing, it keeps the flip it walked with.
    if (t >= 40.0f) return false;
    directionInput = steps::drawHeadingEvenly(*this);
    return true;
}

void Vrag_red::dyingStep() {
    if (steps::countDownDeath(DeathTime)) {
        State(CharStateRed::V_Red_Death);
        return;
    }
    steps::deathBurst(*this, pil_1, pil_2, D);
}

void Vrag_red::onCollisionStay(engine::Collider& other) {
    if (other.gameObject().tag() == kVragTag) steps::reverse(directionInput);
}

void Vrag_red::Shoot() {
    steps::fireBothWays(*this, pulia_l, pulia_r, kShotDx, kShotDy);
    steps::tellPlayerOfShot(*this);
}

void Vrag_red::Jump() { steps::pushUp(*this, kJumpForce); }

void Vrag_red::Die() {
    steps::startDeath(*this, target, t_level, MaxLevel, moneta);
    IsDeath = true;
}

CharStateRed Vrag_red::State() const { return static_cast<CharStateRed>(engine::readState(animator)); }

void Vrag_red::State(CharStateRed value) { engine::writeState(animator, static_cast<int>(value)); }

}  // namespace enemies
