#pragma once

#include "engine/Behaviour.h"

namespace combat {

/// Spikes: the character touching them receives damage (and starts, or restarts, dying).
class Shipi : public engine::Behaviour {
public:
    /// ReceveDamage_Character to the character; nothing for anything else.
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace combat
