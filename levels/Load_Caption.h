#pragma once

#include "engine/Behaviour.h"

namespace levels {

/// The caption of a loading scene: the game's title behind the play button (level 0), otherwise the
/// number of the level being loaded. The object carries the title sprite and an empty text.
class Load_Caption : public engine::Behaviour {
public:
    int level_ = 0;

    void fields(engine::FieldVisitor& v) override;
    /// Shows the title for level 0, else hides it and writes "LEVEL <n>".
    void start() override;
};

}  // namespace levels
