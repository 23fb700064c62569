#include "enemies/Vrag_r.h"

#include "enemies/EnemySteps.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace enemies {

namespace {

constexpr float kSensorRadius = 0.001f;
constexpr float kCycleRestart = 200.0f;
constexpr float kShotDx = 0.22f;
const char kVragTag[] = "Vrag";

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

void Vrag_r::onCreate() {
    sprite = gameObject().sprite();
    animator = gameObject().animator();
    target = gameObject().collider();
}

void Vrag_r::start() {
    MaxLevel = steps::storedMaxLevel(*this);
    t_level = steps::levelNumber(*this);
    timer_shoot = static_cast<float>(engine().random().clockInt(1, 300));
    // The first frame step may come before any physics tick: read the ground the level was built on now.
    Chack_right();
    Chack_left();
}

void Vrag_r::fixedUpdate() {
    Chack_right();
    Chack_left();
}

void Vrag_r::Chack_right() { IsGrounded_right = steps::groundUnder(*this, 1.0f, kSensorRadius); }

void Vrag_r::Chack_left() { IsGrounded_left = steps::groundUnder(*this, -1.0f, kSensorRadius); }

void Vrag_r::update() {
    if (IsDeath)
        dyingStep();
    else
        livingStep();
}

void Vrag_r::livingStep() {
    steps::replaceWhenFallen(*this, Resp_Vrag);
    steps::turnAtBounds(*this, directionInput);
    shotCycle();
    steps::walk(*this, directionInput, speed, sprite);
    State(directionInput != 0 ? CharStateG::V_R_Run : CharStateG::V_R_Idle);
    turnAtLedgesFiring();
    steps::dust(*this, directionInput, pil_1, pil_2);
}

void Vrag_r::shotCycle() {
    // No reset here: the timer rests at -1 until a ledge turn fires.
    if (timer_shoot >= 0.0f) timer_shoot -= 1.0f;
    if (timer_shoot > 100.0f && timer_shoot < 150.0f)
        directionInput = 0;
    else if (directionInput == 0 && timer_shoot < 100.0f)
        directionInput = steps::drawHeadingEvenly(*this);
}

void Vrag_r::turnAtLedgesFiring() {
    if (directionInput == 1 && !IsGrounded_right) {
        directionInput = -1;
        if (timer_shoot < 0.0f) {
            Shoot();
            timer_shoot = kCycleRestart;
        }
    }
    if (directionInput == -1 && !IsGrounded_left) {
        directionInput = 1;
        if (timer_shoot < 0.0f) {
            Shoot();
            timer_shoot = kCycleRestart;
        }
    }
}

void Vrag_r::dyingStep() {
    if (steps::countDownDeath(DeathTime)) {
        State(CharStateG::V_R_Death);
        return;
    }
    steps::deathBurst(*this, pil_1, pil_2, D);
}

void Vrag_r::onCollisionStay(engine::Collider& other) {
    if (other.gameObject().tag() == kVragTag) steps::reverse(directionInput);
}

void Vrag_r::Shoot() {
    const engine::Vec2 p = gameObject().position().xy();
    if (directionInput < 0)
        scene().instantiate(pulia_l, {p.x - kShotDx, p.y});
    else
        scene().instantiate(pulia_r, {p.x + kShotDx, p.y});
    steps::tellPlayerOfShot(*this);
}

void Vrag_r::Die() {
    steps::startDeath(*this, target, t_level, MaxLevel, moneta);
    IsDeath = true;
}

CharStateG Vrag_r::State() const { return static_cast<CharStateG>(engine::readState(animator)); }

void Vrag_r::State(CharStateG value) { engine::writeState(animator, static_cast<int>(value)); }

}  // namespace enemies
