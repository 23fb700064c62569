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

/// Values of Vrag_serii's State parameter.
enum class CharState7 { Vrag_serii_Idle = 0, Vrag_serii_Run = 1, Vrag_serii_Death = 2 };

/// The stone golem: never stops walking, fires one shot back over every ledge it turns at, and at trigger
/// points may jump to another point or fire both ways.
class Vrag_serii : public game::Unit {
    // Its row of the table of differences.
    friend struct EnemyFlow;
    static constexpr CharState7 kRun = CharState7::Vrag_serii_Run;
    static constexpr CharState7 kIdle = CharState7::Vrag_serii_Idle;
    static constexpr CharState7 kDeath = CharState7::Vrag_serii_Death;
    static constexpr EnemyHooks kHooks{.turnAtLedgesFiring = true};

private:
    int MaxLevel = 0;
    int t_level = 0;

public:
    engine::TemplateRef Resp_Vrag;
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
    /// Reads "MaxLevel" and the level number.
    void start() override;
    /// The two ledge sensors.
    void fixedUpdate() override;
    void update() override;
    /// On every physics tick of a contact with an object tagged "Vrag": heading right turns left, anything
    /// else heads right.
    void onCollisionStay(engine::Collider& other) override;

    /// One bullet back over the ledge just turned at (left when heading right, else right), and tells the
    /// player.
    void Shoot();

protected:
    /// Collider and gravity off, the coin rule; the death countdown follows.
    void Die() override;
    /// Trigger-point reactions: mostly nothing, sometimes a move to another point (kind 1: or a shot).
    void Point_1() override;
    void Point_2() override;
    void Point_3() override;

private:
    void turnAtLedgesFiring();
};

}  // namespace enemies
