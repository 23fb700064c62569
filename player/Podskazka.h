#pragma once

#include "engine/Behaviour.h"
#include "engine/Refs.h"

namespace player {

/// A first level's hint beside one of the in-level buttons, saying what it does. It shows with its button
/// until the first level has been cleared once ("MaxLevel" 2 or more, read without writing it) and fades
/// out once the button has been pressed. It only draws: no physics, no random draws, nothing that another
/// object reads, so the level plays exactly as it does without it.
class Podskazka : public engine::Behaviour {
public:
    engine::ObjectRef But;  ///< the button it explains

private:
    bool taught = false;   // the first level was cleared before: it never shows
    bool pressed = false;  // its button has been pressed
    float shown = 1.0f;    // its opacity: 1 until pressed, then down to 0 over the fade

public:
    void fields(engine::FieldVisitor& v) override;
    /// Reads "MaxLevel" (a plain read: a missing key stays missing).
    void start() override;
    /// Notes a press of its button, fades by the frame time once pressed (so a paused level holds it),
    /// and shows only while its button is shown.
    void update() override;
};

}  // namespace player
