#pragma once

#include "engine/Behaviour.h"
#include "engine/Vec2.h"

namespace player {

/// Marks an on-screen point: remembers its own position before the first frame. Nothing reads it.
class But_Right : public engine::Behaviour {
public:
    engine::Vec2 tochka;

    void fields(engine::FieldVisitor& v) override;
    /// Sets `tochka` to the object's (x, y).
    void start() override;
};

}  // namespace player
