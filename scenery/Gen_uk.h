#pragma once

#include <vector>

#include "engine/Behaviour.h"

namespace scenery {

/// Falling objects from high above: while at most 30 objects tagged "UK" are in the scene, each frame step
/// moves the spawn point by two table draws and copies up to eight templates there.
class Gen_uk : public engine::Behaviour {
public:
    void fields(engine::FieldVisitor& v) override;
    /// Counts the objects; draws a, b in [1, 11) and c in [1, 10), each from a fresh clock-seeded generator;
    /// a and b pick x and y from their tables (1 keeps the value), and c > 1 copies UK_1 .. UK_(c-1) at the
    /// world point (x, y).
    void update() override;

    engine::TemplateRef UK_1;
    engine::TemplateRef UK_2;
    engine::TemplateRef UK_3;
    engine::TemplateRef UK_4;
    engine::TemplateRef UK_5;
    engine::TemplateRef UK_6;
    engine::TemplateRef UK_7;
    engine::TemplateRef UK_8;
    engine::TemplateRef UK_9;           ///< never copied: the count draw reaches UK_8 at most
    std::vector<engine::ObjectRef> UK;  ///< the objects found in this frame step

private:
    float x = 0.0f;  // spawn point, world units; kept between steps
    float y = 0.0f;
};

}  // namespace scenery
