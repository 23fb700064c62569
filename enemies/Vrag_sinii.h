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

/// Values of Vrag_sinii's State parameter.
enum class CharStateSinii {
    Vrag_sinii_Idle = 0,
    Vrag_sinii_Idle2 = 1,
    Vrag_sinii_Run = 2,
    Vrag_sinii_Run2 = 3,
    Vrag_sinii_Death = 4
};

/// The armoured enemy: walks and fires like Vrag_g, but takes two hits; the first one only wounds it.
class Vrag_sinii : public game::Unit {
    // Its row of the table of differences.
    friend struct EnemyFlow;
    static constexpr CharStateSinii kRun = CharStateSinii::Vrag_sinii_Run2;
    static constexpr CharStateSinii kRunHurt = CharStateSinii::Vrag_sinii_Run;
    static constexpr CharStateSinii kIdle = CharStateSinii::Vrag_sinii_Idle;
    static constexpr CharStateSinii kIdleHurt = CharStateSinii::Vrag_sinii_Idle2;
    static constexpr CharStateSinii kDeath = CharStateSinii::Vrag_sinii_Death;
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
};

}  // namespace enemies
