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

/// Values of Vrag_r's State parameter.
enum class CharStateG { V_R_Idle = 0, V_R_Run = 1, V_R_Death = 2 };

/// The slow beetle: stands for a while early in its cycle, and once its timer has run out fires one shot
/// away from the next ledge it turns at, which restarts the cycle.
class Vrag_r : public game::Unit {
    // Its row of the table of differences.
    friend struct EnemyFlow;
    static constexpr CharStateG kRun = CharStateG::V_R_Run;
    static constexpr CharStateG kIdle = CharStateG::V_R_Idle;
    static constexpr CharStateG kDeath = CharStateG::V_R_Death;
    static constexpr float kSensorRadius = 0.001f;
    static constexpr EnemyHooks kHooks{.shotCycle = true, .turnAtLedgesFiring = true, .sensorRadius = true};

private:
    int MaxLevel = 0;
    int t_level = 0;

public:
    engine::TemplateRef Resp_Vrag;
    float timer_shoot = 200.0f;  // frame steps
    int directionInput = -1;

private:
    float speed = 1.0f;  // world units per second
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

    /// One bullet the way the enemy now heads (left below 0, else right), and tells the player.
    void Shoot();

protected:
    /// Collider and gravity off, the coin rule; the death countdown follows.
    void Die() override;

private:
    /// Its own shot cycle and ledge turn, in the patrol's places.
    void shotCycle();
    void turnAtLedgesFiring();
};

}  // namespace enemies
