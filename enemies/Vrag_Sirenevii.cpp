/*
 * Runs an enemy that patrols, pauses to fire once per cycle, survives one hit and can relocate at
 * trigger points. Each frame step takes either the living or the dying branch, chosen by IsDeath.
 * Physics ticks refresh the ground flags that the living step uses for its ledge turn. Hits and
 * relocations both end in dieForGood, after which DeathTime runs down and the burst removes the
 * object.
 */
#include "enemies/Vrag_Sirenevii.h"

#include "enemies/EnemySteps.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace enemies {

namespace {

constexpr float kJumpForce = 4.0f;
constexpr float kShotDx = 0.22f;
const char kVragTag[] = "Vrag";

}  // namespace

void Vrag_Sirenevii::fields(engine::FieldVisitor& v) {
    // The base class's fields are visited first, then this class's in declaration order, with the
    // access each has in the header.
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

void Vrag_Sirenevii::onCreate() {
    sprite = gameObject().sprite();
    animator = gameObject().animator();
    target = gameObject().collider();
}

void Vrag_Sirenevii::start() {
    MaxLevel = steps::storedMaxLevel(*this);
    t_level = steps::levelNumber(*this);
    // The draw replaces the initial 299. The timer drops before it is compared, so a start of 89
    // fires on the first living step, while 88 or less waits for the next cycle.
    timer_shoot = static_cast<float>(engine().random().clockInt(1, 300));
    // The first frame step may come before any physics tick: read the ground the level was built on now.
    Chack_right();
    Chack_left();
}

void Vrag_Sirenevii::fixedUpdate() {
    Chack_right();
    Chack_left();
}

void Vrag_Sirenevii::Chack_right() { IsGrounded_right = steps::groundUnder(*this, 1.0f, steps::kSensorRadius); }

void Vrag_Sirenevii::Chack_left() { IsGrounded_left = steps::groundUnder(*this, -1.0f, steps::kSensorRadius); }

void Vrag_Sirenevii::update() {
    if (IsDeath)
        dyingStep();
    else
        livingStep();
}

void Vrag_Sirenevii::livingStep() {
    steps::replaceWhenFallen(*this, Resp_Vrag);
    steps::turnAtBounds(*this, directionInput);
    // The shot cycle follows the bounds check so that its pause wins over a turn, and precedes the
    // walk so that the enemy stands still while firing.
    shotCycle();
    steps::walk(*this, directionInput, speed, sprite);
    showState();
    // This turn comes after the walk and the shown state, so it affects this frame's dust but only
    // the next frame's movement.
    steps::turnAtLedges(directionInput, IsGrounded_right, IsGrounded_left);
    steps::dust(*this, directionInput, pil_1, pil_2);
}

void Vrag_Sirenevii::shotCycle() {
    if (timer_shoot >= 0.0f) timer_shoot -= 1.0f;
    if (timer_shoot > 50.0f && timer_shoot < 100.0f) {
        // Exact comparison works because the timer holds whole numbers and drops by 1, so 88 is
        // met once per cycle.
        if (timer_shoot == 88.0f) Shoot();
        directionInput = 0;
    }
    if (timer_shoot < 0.0f) timer_shoot = 300.0f;
    // At exactly 50 neither the pause nor this draw applies, so a standing enemy normally gets its
    // new heading at 49.
    if (directionInput == 0 && timer_shoot < 50.0f) directionInput = steps::drawHeadingMostlyRight(*this);
}

void Vrag_Sirenevii::showState() {
    const bool full = Liave == 1;
    if (directionInput != 0)
        State(full ? CharStateSirenevii::Vrag_Sirenevii_Run : CharStateSirenevii::Vrag_Sirenevii_Run2);
    else
        State(full ? CharStateSirenevii::Vrag_Sirenevii_Idle : CharStateSirenevii::Vrag_Sirenevii_Idle2);
}

void Vrag_Sirenevii::dyingStep() {
    if (steps::countDownDeath(DeathTime)) {
        State(CharStateSirenevii::Vrag_Sirenevii_Death);
        return;
    }
    steps::deathBurst(*this, pil_1, pil_2, D);
}

void Vrag_Sirenevii::onCollisionStay(engine::Collider& other) {
    if (other.gameObject().tag() == kVragTag) steps::reverse(directionInput);
}

void Vrag_Sirenevii::Shoot() {
    // From x = 1 the bullets start at 0.78 and 1.22, level with the enemy.
    steps::fireBothWays(*this, pulia_l, pulia_r, kShotDx, 0.0f);
    steps::tellPlayerOfShot(*this);
}

void Vrag_Sirenevii::Jump() { steps::pushUp(*this, kJumpForce); }

void Vrag_Sirenevii::Die() {
    if (Liave == 1) {
        // Returning here leaves IsDeath unset, so the enemy keeps patrolling and only its shown
        // states change.
        Liave = 0;
        return;
    }
    dieForGood();
}

void Vrag_Sirenevii::dieForGood() {
    steps::startDeath(*this, target, t_level, MaxLevel, moneta);
    IsDeath = true;
}

void Vrag_Sirenevii::Point_1() {
    // A relocation calls dieForGood directly, because Die would merely take the extra life and
    // leave both this enemy and its copy alive. The coin rule applies to a relocation as well.
    if (steps::reactToPoint(*this, 1, Resp_Vrag, pulia_l, pulia_r)) dieForGood();
}

void Vrag_Sirenevii::Point_2() {
    if (steps::reactToPoint(*this, 2, Resp_Vrag, pulia_l, pulia_r)) dieForGood();
}

void Vrag_Sirenevii::Point_3() {
    if (steps::reactToPoint(*this, 3, Resp_Vrag, pulia_l, pulia_r)) dieForGood();
}

CharStateSirenevii Vrag_Sirenevii::State() const { return static_cast<CharStateSirenevii>(engine::readState(animator)); }

void Vrag_Sirenevii::State(CharStateSirenevii value) { engine::writeState(animator, static_cast<int>(value)); }

}  // namespace enemies
