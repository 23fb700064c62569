#pragma once

#include <vector>

#include "engine/Refs.h"
#include "game/Unit.h"

namespace engine {
class Animator;
class AudioSource;
class Collider;
class Scene;
class SpriteRenderer;
}  // namespace engine

namespace player {

/// Values of the character's State parameter.
enum class CharStateCharacter {
    Character_Idle = 0,
    Character_Run = 1,
    Character_Run_Attack = 2,
    Character_Death = 3,
    Character_Idle_a = 4
};

/// The player's character: runs by itself, turns at the level's edges, jumps up through floors, fires one
/// shot at a time, plays the level's sound effects, and dies taking one life.
class Character : public game::Unit {
public:
    engine::ClipRef Jump_character;
    engine::ClipRef Attack_character;
    engine::ClipRef Attack_Vrag;
    engine::ClipRef Coin;
    engine::ClipRef Death;
    int IsSong = 0;

private:
    engine::AudioSource* audiol = nullptr;
    float jumpforce = 4.15f;
    float isJump = 0.0f;
    bool IsGrounded = false;

public:
    int directionInput = 0;

private:
    float speed = 1.2f;
    engine::SpriteRenderer* sprite = nullptr;
    engine::Collider* target = nullptr;
    engine::Animator* animator = nullptr;
    std::vector<engine::ObjectRef> shoot;
    float Death_timer = 0.0f;
    bool IsAttack = false;

public:
    engine::TemplateRef pil_1;
    engine::TemplateRef pil_2;
    engine::TemplateRef pulia_r;
    engine::TemplateRef pulia_l;

    /// The character of `scene`: the behaviour of the object named "Character", or null.
    static Character* in(const engine::Scene& scene);

    void fields(engine::FieldVisitor& v) override;
    void onCreate() override;
    void start() override;
    void fixedUpdate() override;
    void update() override;
    void onCollisionStay(engine::Collider& other) override;

    /// Jumps when on the ground: an impulse along up, the collider a trigger for 15 frame steps.
    void Jump();
    /// Reverses the running direction (from standing: to the left).
    void Run();
    /// Fires one shot in the facing direction unless a shot is in flight.
    void Shoot();
    /// True from the blow that kills him until he is removed.
    bool dying() const { return Death_timer > 0.0f; }
    /// Sound hooks for the enemies and the coins, each playing its clip of the character's; silent while
    /// IsSong is not 1.
    void Vrag_Attack();
    void Vrag_Death();
    void Moneta_Coin();
    /// Plays a clip on the character's audio source while IsSong is 1: the sounds of the objects that have
    /// no audio source of their own (an enemy's own clip), and the character's.
    void playIfSoundOn(const engine::ClipRef& clip);

protected:
    void Die_Character() override;

private:
    CharStateCharacter State() const;
    void State(CharStateCharacter value);

    void turnAtEdges();
    void dyingStep();
    void refreshShotInFlight();
    void countDownJump();
    void move();
    void showStateAndDust();
    /// The muzzle puffs, the bullet and the shot sound, on the side +1 (right) or -1 (left).
    void fire(float side, engine::TemplateRef bullet);
};

}  // namespace player
