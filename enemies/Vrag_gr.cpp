/*
 * Runs an enemy that keeps walking through its shot window and rolls there between a jump and a
 * double shot. The physics side fills the ledge sensors and may turn the enemy on contact;
 * livingStep then uses both. Jump, countDownJump and shotCycle share IsJump, timer_shoot and the
 * collider's trigger flag, and their order within a step matters.
 */
#include "enemies/Vrag_gr.h"

#include "enemies/EnemyFlow.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace enemies {

namespace {

constexpr float kShotDx = 0.22f;
constexpr float kJumpSteps = 15.0f;
// Just under the window's lower bound of 70, so setting the timer to it ends the rolls for this
// cycle.
constexpr float kAfterWindow = 69.0f;
const char kVragTag[] = "Vrag";

}  // namespace

void Vrag_gr::fields(engine::FieldVisitor& v) {
    Unit::fields(v);
    HOPSHOT_FIELD(v, Private, MaxLevel);
    HOPSHOT_FIELD(v, Private, t_level);
    HOPSHOT_FIELD(v, Public, Resp_Vrag);
    HOPSHOT_FIELD(v, Public, timer_shoot);
    HOPSHOT_FIELD(v, Private, jumpforce);
    HOPSHOT_FIELD(v, Public, directionInput);
    HOPSHOT_FIELD(v, Private, speed);
    HOPSHOT_FIELD(v, Private, sprite);
    HOPSHOT_FIELD(v, Private, animator);
    HOPSHOT_FIELD(v, Private, IsGrounded_right);
    HOPSHOT_FIELD(v, Private, IsJump);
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

void Vrag_gr::onCreate() { EnemyFlow::create(*this); }

void Vrag_gr::start() { EnemyFlow::start(*this); }

void Vrag_gr::fixedUpdate() { EnemyFlow::sense(*this); }

void Vrag_gr::update() { EnemyFlow::update(*this); }

// The walk uses the heading left by the previous step or contact; a turn made below it moves the
// enemy only from the next step on.
void Vrag_gr::livingStep() {
    steps::replaceWhenFallen(*this, Resp_Vrag);
    countDownJump();
    shotCycle();
    steps::walk(*this, directionInput, speed, sprite);
    EnemyFlow::showState(*this);
    steps::turnAtLedges(directionInput, IsGrounded_right, IsGrounded_left);
    steps::turnAtBounds(*this, directionInput);
    steps::dust(*this, directionInput, pil_1, pil_2);
}

void Vrag_gr::countDownJump() {
    // Counting from 15 by whole ones is exact in float, so the tests against 0 are met.
    if (IsJump != 0.0f) IsJump -= 1.0f;
    // Back on solid footing, the shot window is over.
    if (IsJump == 0.0f && target && target->isTrigger()) {
        // Runs before shotCycle on purpose. A jump at timer 99 lands here 15 steps later with the
        // timer at 85; without the change to 69 the same step would roll again at 84.
        target->setTrigger(false);
        timer_shoot = kAfterWindow;
    }
}

void Vrag_gr::shotCycle() {
    if (timer_shoot >= 0.0f) timer_shoot -= 1.0f;
    // With whole values this passes from 99 down to 71. A jump refused for lack of ground leaves
    // IsJump at 0, so the next step rolls again.
    if (timer_shoot > 70.0f && timer_shoot < 100.0f && IsJump == 0.0f) {
        const int r = engine().random().clockInt(1, 3);
        if (r == 2) Jump();
        if (r == 1) {
            Shoot();
            timer_shoot = kAfterWindow;
        }
    }
    if (timer_shoot < 0.0f) timer_shoot = 300.0f;
    if (directionInput == 0 && timer_shoot < 50.0f) directionInput = steps::drawHeadingEvenly(*this);
}

void Vrag_gr::onCollisionStay(engine::Collider& other) {
    if (other.gameObject().tag() != kVragTag) return;
    if (directionInput == 1) {
        Jump();
        // The turn happens even when Jump refused, and a heading of 0 is left alone.
        directionInput = -1;
    } else if (directionInput == -1) {
        directionInput = 1;
    }
}

void Vrag_gr::Shoot() { EnemyFlow::shootBothWays(*this, kShotDx, 0.0f); }

void Vrag_gr::Jump() {
    if (!IsGrounded_right && !IsGrounded_left) return;
    steps::pushUp(*this, jumpforce);
    // The trigger flag is what countDownJump looks for at landing; without a collider the timer is
    // not moved to 69.
    if (target) target->setTrigger(true);
    IsJump = kJumpSteps;
}

void Vrag_gr::Die() { EnemyFlow::takeHit(*this); }

}  // namespace enemies
