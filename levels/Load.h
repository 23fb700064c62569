#pragma once

#include "engine/Behaviour.h"

namespace levels {

/// A loading scene: waits 125 frame steps, then opens its level ("Load_0" opens level 1 on a first play,
/// the level select afterwards).
class Load : public engine::Behaviour {
public:
    /// The level this loading scene opens; 0 for the one behind the main menu's play button.
    int level_ = 0;

private:
    float chetchik = 50.0f;
    int MaxLevel = 0;

public:
    void fields(engine::FieldVisitor& v) override;
    /// Reads "MaxLevel", writing 1 on a first run.
    void start() override;
    /// Counts down, then asks for the target scene in every frame step until it replaces this one.
    void update() override;

private:
    void Perehod();
};

}  // namespace levels
