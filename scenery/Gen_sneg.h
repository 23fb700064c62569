#pragma once

#include <vector>

#include "engine/Behaviour.h"

namespace scenery {

/// The snow: eight flakes at fixed world points on the first frame, then, while at most 55 objects tagged
/// "Sneg" are in the scene, a new flake with a chance of 2 in 44 per frame step.
class Gen_sneg : public engine::Behaviour {
public:
    void fields(engine::FieldVisitor& v) override;
    /// Copies the eight initial flakes, alternating Sneg_1 and Sneg_2, at their world points.
    void start() override;
    /// Counts the flakes, then draws a fresh clock-seeded integer in [1, 45): 1 copies Sneg_1 at (-1, +0.1)
    /// from the generator, 2 copies Sneg_2 at (+2, +0.17).
    void update() override;

    engine::TemplateRef Sneg_1;
    engine::TemplateRef Sneg_2;
    std::vector<engine::ObjectRef> Sneg;  ///< the flakes found in this frame step
};

}  // namespace scenery
