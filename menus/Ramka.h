#pragma once

#include "engine/Behaviour.h"

namespace menus {

/// The notice frame: shown by activating its object, it hides itself after 55 frame steps. Showing it
/// again while it is shown does not restart the count.
class Ramka : public engine::Behaviour {
public:
    /// Frame steps left before the frame hides itself.
    int timer_viev = 0;

    void fields(engine::FieldVisitor& v) override;
    void onEnable() override;
    void update() override;
};

}  // namespace menus
