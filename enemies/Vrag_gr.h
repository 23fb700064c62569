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

/// Values of Vrag_gr's State parameter.
enum class CharStateGR { V_GR_Idle = 0, V_GR_Run = 1, V_GR_Death = 2 };

/// The frog: never stops for its shot window but rolls in it between a jump and a shot both ways; jumps
/// away from another enemy it walks into heading right, passing through bodies while it rises.
class Vrag_gr : public game::Unit {
    // Its row of the table of differences.
    friend struct EnemyFlow;
    static constexpr CharStateGR kRun = CharStateGR::V_GR_Run;
    static constexpr CharStateGR kIdle = CharStateGR::V_GR_Idle;
    static constexpr CharStateGR kDeath = CharStateGR::V_GR_Death;
    static constexpr EnemyHooks kHooks{.livingStep = true, .shotCycle = true};

private:
    int MaxLevel = 0;
    int t_level = 0;

public:
    engine::TemplateRef Resp_Vrag;
    float timer_shoot = 299.0f;  // frame steps

private:
    float jumpforce = 4.15f;  // impulse along the up axis

public:
    int directionInput = -1;

private:
    float speed = 1.1f;  // world units per second
    engine::SpriteRenderer* sprite = nullptr;
    engine::Animator* animator = nullptr;
    bool IsGrounded_right = false;
    float IsJump = 0.0f;  // frame steps left with a trigger collider
    bool IsGrounded_left = false;
    engine::Collider* target = nullptr;

public:
    engine::TemplateRef pil_1;
    engine::TemplateRef pil_2;
    engine::TemplateRef pulia_r;
    engine::TemplateRef pulia_l;

private:
    bool IsDeath = false;
    float DeathTime = 15.0f;  // frame steps

public:
    engine::TemplateRef moneta;
    engine::TemplateRef D;

    void fields(engine::FieldVisitor& v) override;
    void onCreate() override;
    /// Reads "MaxLevel" and the level number; draws the start of the shot cycle from [1, 300).
    void start() override;
    /// The two ledge sensors.
    void fixedUpdate() override;
    void update() override;
    /// On every physics tick of a contact with an object tagged "Vrag": heading right it jumps and turns
    /// left; heading left it turns right.
    void onCollisionStay(engine::Collider& other) override;

    /// Copies both bullet templates, one to each side, and tells the player (its sound).
    void Shoot();
    /// Only with ground under a front corner: an impulse of `jumpforce` along the up axis, and the collider a
    /// trigger for the next 15 frame steps.
    void Jump();

protected:
    /// Collider and gravity off, the coin rule; the death countdown follows.
    void Die() override;

private:
    /// Its own living step: the jump countdown and the shot roll come first, the bounds after the ledges.
    void livingStep();
    void countDownJump();
    void shotCycle();
};

}  // namespace enemies
