#pragma once

#include "engine/Behaviour.h"

namespace scenery {

/// A drifting particle of a burst: heads for a fixed world point drawn on its first frame, at a drawn speed,
/// and removes its object after 1 s of scaled time.
class D_chastica : public engine::Behaviour {
public:
    void fields(engine::FieldVisitor& v) override;
    /// Schedules the removal, then draws Vibor, k, b in [-5, 5] and speed in [0.1, 1.1] (shared source).
    void start() override;
    /// Moves toward (k * Vibor + b, Vibor) by at most speed * frame time.
    void update() override;

private:
    float Vibor = 0.0f;
    float k = 0.0f;
    float b = 0.0f;
    float speed = 0.0f;  // world units per second
};

}  // namespace scenery
