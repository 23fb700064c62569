#pragma once

#include "engine/Behaviour.h"
#include "engine/Refs.h"

namespace engine {
class Collider;
}

namespace player {

/// A coin: throws off sparkles around itself in every frame step, and when the player's character walks
/// into it, adds one to the stored coins, plays the character's coin sound and disappears.
class Monetka : public engine::Behaviour {
public:
    engine::TemplateRef Pilinka_1;
    engine::TemplateRef Pilinka_2;

private:
    engine::Collider* target = nullptr;

public:
    void fields(engine::FieldVisitor& v) override;
    /// Caches the own box collider.
    void onCreate() override;
    /// Two frame steps in nine make a sparkle within about 0.1 world units of the coin.
    void update() override;
    /// Only the player's character collects the coin: "Schet" + 1, coin sound, the coin destroyed at once.
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace player
