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

/// Values of Vrag_g's State parameter.
enum class CharState { V_G_Idle = 0, V_G_Run = 1, V_G_Death = 2 };

/// The plain enemy: walks its platform, turns at ledges, the bounds and other enemies, stands every 301
/// frame steps to fire three times both ways, and dies in a burst, leaving a coin on the newest level.
class Vrag_g : public game::Unit {
    // Its row of the table of differences.
    friend struct EnemyFlow;
    static constexpr CharState kRun = CharState::V_G_Run;
    static constexpr CharState kIdle = CharState::V_G_Idle;
    static constexpr CharState kDeath = CharState::V_G_Death;
    static constexpr float kShotFrames[] = {88.0f, 76.0f, 64.0f};
    static constexpr EnemyHooks kHooks{.shotFrames = true};

private:
    int MaxLevel = 0;
    int t_level = 0;

public:
    engine::TemplateRef Resp_Vrag;
    float timer_shoot = 299.0f;  // frame steps
    int directionInput = -1;

private:
    float speed = 1.3f;  // world units per second
    engine::SpriteRenderer* sprite = nullptr;
    engine::Animator* animator = nullptr;
    bool IsGrounded_right = false;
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
    /// Reverses on every physics tick of a contact with an object tagged "Vrag".
    void onCollisionStay(engine::Collider& other) override;

    /// Copies both bullet templates, one to each side, and tells the player (its sound).
    void Shoot();
    /// An impulse of 4 along the up axis.
    void Jump();

protected:
    /// Collider and gravity off, the coin rule; the death countdown follows.
    void Die() override;
};

}  // namespace enemies
