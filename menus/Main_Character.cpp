/*
 * Moves the menu's walking character. The fixed step tests for ground and stores the answer in
 * IsGrounded; the frame update reads it to choose between idling in the air and walking with dust.
 */
#include "menus/Main_Character.h"

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Vec2.h"

namespace menus {

namespace {

constexpr float kGroundRadius = 0.3f;
// Below this height the character is far off screen and goes; the controller then sends a new one.
constexpr float kLowestY = -7.0f;
// Walking speed, world units per second.
constexpr float kSpeed = 1.4f;

}  // namespace

void Main_Character::fields(engine::FieldVisitor& v) {
    HOPSHOT_FIELD(v, Private, IsGrounded);
    HOPSHOT_FIELD(v, Private, animator);
    HOPSHOT_FIELD(v, Public, pil_1);
    HOPSHOT_FIELD(v, Public, pil_2);
}

void Main_Character::onCreate() { animator = gameObject().animator(); }

void Main_Character::fixedUpdate() { ChackGround(); }

void Main_Character::ChackGround() {
    // The circle also meets the character's own collider, so the count must exceed 1 before
    // anything else is known to be there.
    IsGrounded = scene().overlapsMoreThan(gameObject().position().xy(), kGroundRadius, 1);
}

void Main_Character::update() {
    engine::GameObject& self = gameObject();
    // Removal waits for the end of the frame, so the rest of this update can still use the object.
    if (self.position().y <= kLowestY) scene().destroyAtEndOfFrame(self);

    if (!IsGrounded) {
        State(MainStateCharacter::Main_Character_Idle);
        return;
    }
    State(MainStateCharacter::Main_Character_Run);
    const engine::Vec3 at = self.position();
    const engine::Vec2 right = self.right();
    // The target lies one unit to the right, and the step is capped by time: a frame of 0.02 s
    // moves him 0.028 units.
    self.setPosition(engine::moveTowards(at, {at.x + right.x, at.y + right.y, at.z}, engine().frameTime() * kSpeed));
    dropDust();
}

void Main_Character::dropDust() {
    const engine::Vec3 at = gameObject().position();
    // One draw decides for both puffs, so a frame drops at most one.
    switch (engine().random().clockInt(1, 5)) {
        case 1: scene().instantiate(pil_1, {at.x - 0.22f, at.y - 0.17f}); break;
        case 2: scene().instantiate(pil_2, {at.x - 0.19f, at.y - 0.17f}); break;
        default: break;
    }
}

MainStateCharacter Main_Character::State() const {
    return static_cast<MainStateCharacter>(engine::readState(animator));
}

void Main_Character::State(MainStateCharacter value) { engine::writeState(animator, static_cast<int>(value)); }

}  // namespace menus
