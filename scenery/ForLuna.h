#pragma once

#include <vector>

#include "engine/Behaviour.h"

namespace scenery {

/// The moon: while at most 40 objects tagged "zvezda" are in the scene, each frame step copies one star
/// around it.
class ForLuna : public engine::Behaviour {
public:
    void fields(engine::FieldVisitor& v) override;
    /// Counts the stars, draws dx in [-4, 4] and dy in [-7, 9] (shared source), then a fresh clock-seeded
    /// integer in [1, 3): 1 copies zvezda_1, 2 copies zvezda_2, at the moon's position plus (dx, dy).
    void update() override;

    engine::TemplateRef zvezda_1;
    engine::TemplateRef zvezda_2;
    std::vector<engine::ObjectRef> respawns;  ///< the stars found in this frame step
};

}  // namespace scenery
