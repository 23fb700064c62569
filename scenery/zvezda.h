#pragma once

#include "engine/Behaviour.h"

namespace scenery {

/// A star (or any short-lived puff): removes its object 2.55 s of scaled time after its first frame.
class zvezda : public engine::Behaviour {
public:
    /// Schedules the object's removal.
    void start() override;
};

}  // namespace scenery
