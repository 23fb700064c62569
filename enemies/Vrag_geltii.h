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

/// Values of Vrag_geltii's State parameter.
enum class CharStateGeltii {
    Vrag_geltii_Idle = 0,
    Vrag_geltii_Idle2 = 1,
    Vrag_geltii_Run = 2,
    Vrag_geltii_Run2 = 3,
    Vrag_geltii_Death = 4
};

/// The wasp: walks and fires like Vrag_g, takes two hits, and at trigger points may jump to another point
/// or fire both ways.
class Vrag_geltii : public game::Unit {
    // Its row of the table of differences.
    friend struct EnemyFlow;
    static constexpr CharStateGeltii kRun = CharStateGeltii::Vrag_geltii_Run2;
    static constexpr CharStateGeltii kRunHurt = CharStateGeltii::Vrag_geltii_Run;
    static constexpr CharStateGeltii kIdle = CharStateGeltii::Vrag_geltii_Idle;
    static constexpr CharStateGeltii kIdleHurt = CharStateGeltii::Vrag_geltii_Idle2;
    static constexpr CharStateGeltii kDeath = CharStateGeltii::Vrag_geltii_Death;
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

private:
    int Liave = 1;  // 1 while the extra life is left

public:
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
    /// The first hit only takes the extra life; the next one starts the death.
    void Die() override;
    /// Trigger-point reactions: mostly nothing, sometimes a move to another point (kind 1: or a shot).
    void Point_1() override;
    void Point_2() override;
    void Point_3() override;
};

}  // namespace enemies
