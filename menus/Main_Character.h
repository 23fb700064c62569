#pragma once

#include "engine/Behaviour.h"
#include "engine/Refs.h"

namespace engine {
class Animator;
}

namespace menus {

/// Values of the menu character's State parameter.
enum class MainStateCharacter { Main_Character_Idle = 0, Main_Character_Run = 1 };

/// The small character of the main menu: walks along its right direction while on the ground, leaving
/// dust puffs, falls off the end of the scenery and removes itself once it is far below the screen.
class Main_Character : public engine::Behaviour {
private:
    bool IsGrounded = false;
    engine::Animator* animator = nullptr;

public:
    engine::TemplateRef pil_1;
    engine::TemplateRef pil_2;

    void fields(engine::FieldVisitor& v) override;
    void onCreate() override;
    void fixedUpdate() override;
    void update() override;

    /// Grounded when a circle of radius 0.3 around the position overlaps a collider besides its own.
    void ChackGround();

private:
    MainStateCharacter State() const;
    void State(MainStateCharacter value);
    void dropDust();
};

}  // namespace menus
