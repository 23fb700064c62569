/*
 * Runs a patrolling enemy that stops to fire once per cycle and has an extra life tracked by
 * Liave. While it lives, a frame step settles the heading, walks, shows the state and then checks
 * the ledges with flags read on physics ticks. Die either spends the extra life or sets IsDeath,
 * which sends later frame steps to the countdown and the final burst.
 */
#include "enemies/Vrag_fioletovii.h"

#include "enemies/EnemySteps.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace enemies {

namespace {

constexpr float kJumpForce = 4.0f;
constexpr float kShotDx = 0.22f;
const char kVragTag[] = "Vrag";

}  // namespace

void Vrag_fioletovii::fields(engine::FieldVisitor& v) {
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
    HOPSHOT_FIELD(v, Private, Liave);
    HOPSHOT_FIELD(v, Public, D);
}

void Vrag_fioletovii::onCreate() {
    sprite = gameObject().sprite();
    animator = gameObject().animator();
    // Kept for dieForGood, which hands it to startDeath to be switched off.
    target = gameObject().collider();
}

void Vrag_fioletovii::start() {
    // Both level numbers are read once here, so the coin rule at death compares the values from
    // the start, even if the stored maximum changes later.
    MaxLevel = steps::storedMaxLevel(*this);
    t_level = steps::levelNumber(*this);
    timer_shoot = static_cast<float>(engine().random().clockInt(1, 300));
    // The first frame step may come before any physics tick: read the ground the level was built on now.
    Chack_right();
    Chack_left();
}

void Vrag_fioletovii::fixedUpdate() {
    Chack_right();
    Chack_left();
}

void Vrag_fioletovii::Chack_right() { IsGrounded_right = steps::groundUnder(*this, 1.0f, steps::kSensorRadius); }

void Vrag_fioletovii::Chack_left() { IsGrounded_left = steps::groundUnder(*this, -1.0f, steps::kSensorRadius); }

void Vrag_fioletovii::update() {
    if (IsDeath)
        dyingStep();
    else
        livingStep();
}

void Vrag_fioletovii::livingStep() {
    // A fall does not end the step: the old object still turns, may fire and walks before it is
    // removed.
    steps::replaceWhenFallen(*this, Resp_Vrag);
    steps::turnAtBounds(*this, directionInput);
    shotCycle();
    steps::walk(*this, directionInput, speed, sprite);
    showState();
    steps::turnAtLedges(directionInput, IsGrounded_right, IsGrounded_left);
    steps::dust(*this, directionInput, pil_1, pil_2);
}

void Vrag_fioletovii::shotCycle() {
    // Counting from 300 down to 0 and then resetting takes 301 steps: 0 still passes this test,
    // becomes -1 and is set back to 300 below.
    if (timer_shoot >= 0.0f) timer_shoot -= 1.0f;
    if (timer_shoot > 50.0f && timer_shoot < 100.0f) {
        if (timer_shoot == 88.0f) Shoot();
        // Cleared on every step from 99 to 51, so a heading set by the bounds check cannot end the
        // pause early.
        directionInput = 0;
    }
    if (timer_shoot < 0.0f) timer_shoot = 300.0f;
    // The test for 0 keeps a walking enemy on its course; without it a new heading would be drawn
    // on every step below 50.
    if (directionInput == 0 && timer_shoot < 50.0f) directionInput = steps::drawHeadingMostlyRight(*this);
}

void Vrag_fioletovii::showState() {
    const bool full = Liave == 1;
    // Here the states ending in 2 belong to the enemy with its extra life, and the plain ones to
    // the hurt enemy, the reverse of Vrag_Sirenevii.
    if (directionInput != 0)
        State(full ? CharStateFioletovii::Vrag_fioletovii_run2 : CharStateFioletovii::Vrag_fioletovii_run);
    else
        State(full ? CharStateFioletovii::Vrag_fioletovii_idle2 : CharStateFioletovii::Vrag_fioletovii_idle);
}

void Vrag_fioletovii::dyingStep() {
    if (steps::countDownDeath(DeathTime)) {
        State(CharStateFioletovii::Vrag_fioletovii_death);
        // Without this return the burst would run on the first dying step.
        return;
    }
    steps::deathBurst(*this, pil_1, pil_2, D);
}

void Vrag_fioletovii::onCollisionStay(engine::Collider& other) {
    // A standing enemy keeps heading 0, so contact does not break its firing pause.
    if (other.gameObject().tag() == kVragTag) steps::reverse(directionInput);
}

void Vrag_fioletovii::Shoot() {
    steps::fireBothWays(*this, pulia_l, pulia_r, kShotDx, 0.0f);
    steps::tellPlayerOfShot(*this);
}

void Vrag_fioletovii::Jump() { steps::pushUp(*this, kJumpForce); }

void Vrag_fioletovii::Die() {
    if (Liave == 1) {
        // Any value but 1 counts as spent, so the next call goes on to dieForGood.
        Liave = 0;
        return;
    }
    dieForGood();
}

void Vrag_fioletovii::dieForGood() {
    steps::startDeath(*this, target, t_level, MaxLevel, moneta);
    // The death state is not shown here; it first appears when the next frame step takes the dying
    // branch.
    IsDeath = true;
}

CharStateFioletovii Vrag_fioletovii::State() const {
    return static_cast<CharStateFioletovii>(engine::readState(animator));
}

void Vrag_fioletovii::State(CharStateFioletovii value) { engine::writeState(animator, static_cast<int>(value)); }

}  // namespace enemies
