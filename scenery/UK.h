#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Collider;
}

namespace scenery {

/// A falling object: turns clockwise by 0.5 degrees per frame step and removes its object once it is below
/// y = -8.
class UK : public engine::Behaviour {
public:
    void fields(engine::FieldVisitor& v) override;
    /// Caches the object's box collider.
    void onCreate() override;
    /// Advances the angle, destroys the object at once below y = -8, and sets the rotation to -angle.
    void update() override;

private:
    engine::Collider* target = nullptr;
    float ch = 0.0f;  // turn angle, degrees
};

}  // namespace scenery
