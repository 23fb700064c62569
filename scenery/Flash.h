#pragma once

#include "engine/Behaviour.h"

namespace scenery {

/// A flash: removes its object 0.12 s of scaled time after its first frame.
class Flash : public engine::Behaviour {
public:
    /// Schedules the object's removal.
    void start() override;
};

}  // namespace scenery
