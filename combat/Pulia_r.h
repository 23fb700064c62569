#pragma once

#include "engine/Behaviour.h"
#include "engine/Refs.h"

namespace combat {

/// A straight shot flying right at 3 units/s for 0.7 s. A player's shot (Character true) leaves dust and
/// kills the first enemy it touches; an enemy's shot kills the player.
class Pulia_r : public engine::Behaviour {
public:
    engine::TemplateRef pil_1;
    engine::TemplateRef pil_2;
    bool Character = false;

    void fields(engine::FieldVisitor& v) override;
    /// Schedules the shot's removal after its lifetime.
    void start() override;
    /// Flies on and, for a player's shot, may leave a dust puff behind.
    void update() override;
    /// Hits a unit of the kind it hurts (then the shot is destroyed at once); passes everything else.
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace combat
