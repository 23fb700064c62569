#pragma once

#include "engine/Behaviour.h"

namespace scenery {

/// A leaf: sways between two turning points while its body drifts down against a tiny lift.
class Listiy : public engine::Behaviour {
public:
    void fields(engine::FieldVisitor& v) override;
    /// Draws the turning points around the start x (shared source) and, for lifetime kinds 1 and 2, the
    /// lifetime (fresh clock-seeded draw): the longer one also starts the object moving right.
    void start() override;
    /// Turns at the turning points and moves sideways at 0.19 world units per second of scaled time; pushes
    /// its body up by an impulse of 0.00012 (kg x world units per second) each frame step; once it has
    /// dropped wholly below the view it is destroyed at once.
    void update() override;

    int directionInput = -1;  ///< -1 left, 1 right
    int type_l = 0;           ///< lifetime kind: 1 (15 s or 24 s), 2 (20 s or 28 s), other: lives with the scene

private:
    float xn = 0.0f;  // left turning point, world x
    float xk = 0.0f;  // right turning point, world x
};

}  // namespace scenery
