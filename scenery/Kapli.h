#pragma once

#include "engine/Behaviour.h"

namespace scenery {

/// A drop: falls by its body's gravity and removes its object once it is below y = -7.
class Kapli : public engine::Behaviour {
public:
    /// Destroys the object at once when its y is below -7.
    void update() override;
};

}  // namespace scenery
