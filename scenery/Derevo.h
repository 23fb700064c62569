#pragma once

#include <vector>

#include "engine/Behaviour.h"

namespace scenery {

/// A tree that drops leaves: while at most 25 objects tagged "List" are in the scene, each frame step copies
/// a leaf next to its crown with a chance of 2 in 44.
class Derevo : public engine::Behaviour {
public:
    void fields(engine::FieldVisitor& v) override;
    /// Counts the leaves, then draws a fresh clock-seeded integer in [1, 45): 1 copies List_1 at
    /// (-0.19, +0.1) from the tree, 2 copies List_2 at (-0.22, +0.17).
    void update() override;

    engine::TemplateRef List_1;
    engine::TemplateRef List_2;
    std::vector<engine::ObjectRef> Listia;  ///< the leaves found in this frame step
};

}  // namespace scenery
