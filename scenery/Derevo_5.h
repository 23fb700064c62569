#pragma once

#include <vector>

#include "engine/Behaviour.h"

namespace scenery {

/// The rain tree: while at most 50 objects tagged "Kaplia" are in the scene, each frame step copies one drop
/// high above it.
class Derevo_5 : public engine::Behaviour {
public:
    void fields(engine::FieldVisitor& v) override;
    /// Counts the drops, draws dx in [-4, 4] and dy in [7, 16] (shared source), then a fresh clock-seeded
    /// integer in [1, 3): 1 copies Kaplia_1, 2 copies Kaplia_2, at the tree's position plus (dx, dy).
    void update() override;

    engine::TemplateRef Kaplia_1;
    engine::TemplateRef Kaplia_2;
    std::vector<engine::ObjectRef> respawns;  ///< the drops found in this frame step
};

}  // namespace scenery
