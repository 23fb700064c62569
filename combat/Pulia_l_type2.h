#pragma once

#include "engine/Behaviour.h"

namespace combat {

/// A lobbed shot: thrown upward, drifting left at 1 unit/s while gravity bends it into an arc; it lives
/// 1.55 s and hurts only the player.
class Pulia_l_type2 : public engine::Behaviour {
public:
    /// The upward throw and the scheduled removal.
    void start() override;
    /// Drifts on against its right axis.
    void update() override;
    /// Hits the player (then the shot is destroyed at once); passes everything else.
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace combat
