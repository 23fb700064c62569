#pragma once

#include "enemies/EnemyHooks.h"
#include "engine/Refs.h"
#include "game/Unit.h"

namespace engine {
class Animator;
class Collider;
class SpriteRenderer;
}  // namespace engine

namespace enemies {

/// Values of Vrag_red's State parameter.
enum class CharStateRed { V_Red_Idle = 0, V_Red_Run = 1, V_Red_Death = 2 };

/// The imp: looks for the ledge before it walks, and stops briefly once per cycle to throw one pair of shots
/// from above its head, still facing the way it came.
class Vrag_red : public game::Unit {
    // Its row of the table of differences.
    friend struct EnemyFlow;
    static constexpr CharStateRed kRun = CharStateRed::V_Red_Run;
    static constexpr CharStateRed kIdle = CharStateRed::V_Red_Idle;
    static constexpr CharStateRed kDeath = CharStateRed::V_Red_Death;
    static constexpr EnemyHooks kHooks{.livingStep = true};

private:
    int MaxLevel = 0;
    int t_level = 0;

public:
    engine::TemplateRef Resp_Vrag;
    engine::TemplateRef pulia_r;
    engine::TemplateRef pulia_l;

private:
    float speed = 1.2f;  // world units per second

public:
    int directionInput = -1;

private:
    engine::Collider* target = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    engine::Animator* animator = nullptr;

public:
    engine::TemplateRef pil_1;
    engine::TemplateRef pil_2;

private:
    bool IsDeath = false;
    float DeathTime = 15.0f;  // frame steps

public:
    engine::TemplateRef moneta;

private:
    bool IsGrounded_right = false;
    bool IsGrounded_left = false;

public:
    float timer_shoot = 299.0f;  // frame steps
    engine::TemplateRef D;

    void fields(engine::FieldVisitor& v) override;
    void onCreate() override;
    /// Reads "MaxLevel" and the level number; draws the start of the shot cycle from [1, 300).
    void start() override;
    /// The two ledge sensors.
    void fixedUpdate() override;
    void update() override;
    /// Reverses on every physics tick of a contact with an object tagged "Vrag".
    void onCollisionStay(engine::Collider& other) override;

    /// Copies both bullet templates, one to each side 0.21 above the enemy, and tells the player.
    void Shoot();
    /// An impulse of 4.05 along the up axis.
    void Jump();

protected:
    /// Collider and gravity off, the coin rule; the death countdown follows.
    void Die() override;

private:
    /// Its own living step: the ledges and bounds come before the shot window, which may keep it standing.
    void livingStep();
    /// The shot window; false when the enemy stands still for this step.
    bool walksThisStep();
};

}  // namespace enemies
