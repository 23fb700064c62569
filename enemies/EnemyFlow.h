#pragma once

#include "enemies/EnemyHooks.h"
#include "enemies/EnemySteps.h"
#include "engine/Animator.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "levels/GenLevel.h"
#include "player/Character.h"

namespace enemies {

// The step sequences the enemy classes share, written once as templates over each class's own fields.
// The classes stay separate and derive from game::Unit alone: each names `friend struct EnemyFlow;` in its
// row and calls these from its own overrides. Its row also holds its State values, kRun, kIdle and kDeath
// (and kRunHurt, kIdleHurt once the extra life `Liave` is gone), and its kHooks.
struct EnemyFlow {
    /// Caches the object's sprite, animator and collider.
    template <class E>
    static void create(E& e) {
        checkRow<E>();
        e.sprite = e.gameObject().sprite();
        e.animator = e.gameObject().animator();
        e.target = e.gameObject().collider();
    }

    /// Reads "MaxLevel" and the level number, draws the start of the shot cycle from [1, 300) when the class
    /// has one, and reads the ground now: the first frame step may come before any physics tick.
    template <class E>
    static void start(E& e) {
        e.MaxLevel = steps::storedMaxLevel(e);
        e.t_level = levels::GenLevel::levelNumberOf(e.scene());
        if constexpr (requires { e.timer_shoot; })
            e.timer_shoot = static_cast<float>(e.engine().random().clockInt(1, 300));
        sense(e);
    }

    /// The two ledge sensors, right then left.
    template <class E>
    static void sense(E& e) {
        float radius = steps::kSensorRadius;
        if constexpr (E::kHooks.sensorRadius) radius = E::kSensorRadius;
        e.IsGrounded_right = steps::groundUnder(e, 1.0f, radius);
        e.IsGrounded_left = steps::groundUnder(e, -1.0f, radius);
    }

    /// The frame step: the dying step once IsDeath is set, else the living step.
    template <class E>
    static void update(E& e) {
        if (e.IsDeath) dying(e);
        else if constexpr (E::kHooks.livingStep) e.livingStep();
        else patrol(e);
    }

    /// The patrol's living step: the fall limit, the bounds, the shot cycle, the walk and the state shown,
    /// the ledges, the dust.
    template <class E>
    static void patrol(E& e) {
        steps::replaceWhenFallen(e, e.Resp_Vrag);
        steps::turnAtBounds(e, e.directionInput);
        if constexpr (E::kHooks.shotCycle) e.shotCycle();
        else if constexpr (E::kHooks.shotFrames) standingBurst(e);
        steps::walk(e, e.directionInput, e.speed, e.sprite);
        showState(e);
        if constexpr (E::kHooks.turnAtLedgesFiring) e.turnAtLedgesFiring();
        else steps::turnAtLedges(e.directionInput, e.IsGrounded_right, e.IsGrounded_left);
        steps::dust(e, e.directionInput, e.pil_1, e.pil_2);
    }

    /// The 301-step shot cycle of the patrol: standing from 99 down to 51, firing at each of kShotFrames,
    /// then a new heading, mostly right, below 50.
    template <class E>
    static void standingBurst(E& e) {
        if (e.timer_shoot >= 0.0f) e.timer_shoot -= 1.0f;
        if (e.timer_shoot > 50.0f && e.timer_shoot < 100.0f) {
            for (const float frame : E::kShotFrames)
                if (e.timer_shoot == frame) e.Shoot();
            e.directionInput = 0;
        }
        if (e.timer_shoot < 0.0f) e.timer_shoot = 300.0f;
        if (e.directionInput == 0 && e.timer_shoot < 50.0f) e.directionInput = steps::drawHeadingMostlyRight(e);
    }

    /// Run while heading somewhere, idle while standing; the hurt pair once the extra life is gone.
    template <class E>
    static void showState(E& e) {
        const bool walking = e.directionInput != 0;
        if constexpr (requires { e.Liave; }) {
            if (e.Liave != 1) {
                show(e, walking ? E::kRunHurt : E::kIdleHurt);
                return;
            }
        }
        show(e, walking ? E::kRun : E::kIdle);
    }

    /// Writes `state` to the animator's "State" parameter.
    template <class E, class State>
    static void show(E& e, State state) {
        engine::writeState(e.animator, static_cast<int>(state));
    }

    /// The dying step: the death state while the countdown runs, then the burst.
    template <class E>
    static void dying(E& e) {
        if (steps::countDownDeath(e.DeathTime)) {
            show(e, E::kDeath);
            return;
        }
        sound(e, EnemyCue::Death);
        steps::deathBurst(e, e.pil_1, e.pil_2, e.D);
    }

    /// A hit: the first one only takes the extra life where the class has one; otherwise the death starts.
    template <class E>
    static void takeHit(E& e) {
        if constexpr (requires { e.Liave; }) {
            if (e.Liave == 1) {
                e.Liave = 0;
                return;
            }
        }
        dieForGood(e);
    }

    /// Collider and gravity off, the coin rule, and the death countdown from the next frame step.
    template <class E>
    static void dieForGood(E& e) {
        steps::startDeath(e, e.target, e.t_level, e.MaxLevel, e.moneta);
        e.IsDeath = true;
    }

    /// A trigger point of `kind` (1 to 3): when the reaction placed a copy elsewhere, this one dies for good.
    template <class E>
    static void point(E& e, int kind) {
        if (steps::reactToPoint(e, kind, e.Resp_Vrag, e.pulia_l, e.pulia_r)) dieForGood(e);
    }

    /// Contact with an object tagged "Vrag" reverses the heading (1 and -1 swap, 0 stays).
    template <class E>
    static void reverseOnEnemy(E& e, engine::Collider& other) {
        if (other.gameObject().tag() == "Vrag") steps::reverse(e.directionInput);
    }

    /// Fires both ways, `dx` to each side and `dy` up, and tells the player (its sound).
    template <class E>
    static void shootBothWays(E& e, float dx, float dy) {
        steps::fireBothWays(e, e.pulia_l, e.pulia_r, dx, dy);
        sound(e, EnemyCue::Shot);
    }

    /// The player's character, when there is one, plays the cue: the class's own clip from its kSounds, else
    /// the character's shared one.
    template <class E>
    static void sound(E& e, EnemyCue cue) {
        player::Character* character = player::Character::in(e.scene());
        if (!character) return;
        if constexpr (E::kHooks.sounds) {
            for (const EnemySound<E>& row : E::kSounds)
                if (row.cue == cue) return character->playIfSoundOn(e.*row.clip);
        }
        if (cue == EnemyCue::Shot) character->Vrag_Attack();
        if (cue == EnemyCue::Death) character->Vrag_Death();
    }

private:
    /// The class's declared hooks are the ones it has.
    template <class E>
    static constexpr void checkRow() {
        static_assert(
            requires { E::kHooks; }, "an enemy class declares its hooks: static constexpr EnemyHooks kHooks{...}");
        static_assert(
            E::kHooks.livingStep == requires(E & e) { e.livingStep(); },
            "kHooks.livingStep must be true exactly when the class defines livingStep()");
        static_assert(
            E::kHooks.shotCycle == requires(E & e) { e.shotCycle(); },
            "kHooks.shotCycle must be true exactly when the class defines shotCycle()");
        static_assert(
            E::kHooks.turnAtLedgesFiring == requires(E & e) { e.turnAtLedgesFiring(); },
            "kHooks.turnAtLedgesFiring must be true exactly when the class defines turnAtLedgesFiring()");
        static_assert(
            E::kHooks.shotFrames == requires { E::kShotFrames; },
            "kHooks.shotFrames must be true exactly when the class declares kShotFrames");
        static_assert(
            E::kHooks.sensorRadius == requires { E::kSensorRadius; },
            "kHooks.sensorRadius must be true exactly when the class declares kSensorRadius");
        static_assert(
            E::kHooks.sounds == requires { E::kSounds; },
            "kHooks.sounds must be true exactly when the class declares kSounds");
    }
};

}  // namespace enemies
