#pragma once

#include "engine/Behaviour.h"
#include "engine/Refs.h"

namespace player {

/// One digit of the coin or life count on screen, as one of ten digit sprites; read from the store in
/// every frame step, so it follows every change at once. A tens digit shows 0 below 10, and a count
/// above 99 shows as 99.
class Chisla : public engine::Behaviour {
private:
    int Schet = 0;
    int Schet_Live = 0;

public:
    /// 1: tens of "Schet", 2: units of "Schet", 3: tens of "Schet_Live", 4: units of "Schet_Live";
    /// anything else shows nothing.
    int type_chisla = 0;
    engine::SpriteRef c0;
    engine::SpriteRef c1;
    engine::SpriteRef c2;
    engine::SpriteRef c3;
    engine::SpriteRef c4;
    engine::SpriteRef c5;
    engine::SpriteRef c6;
    engine::SpriteRef c7;
    engine::SpriteRef c8;
    engine::SpriteRef c9;

    void fields(engine::FieldVisitor& v) override;
    /// Writes the first-run coins (0) and lives (5) when missing.
    void start() override;
    /// Shows the chosen digit of the count, at most 99; a negative value changes nothing.
    void update() override;

private:
    const engine::SpriteRef& digit(int d) const;
    void show(int d);
};

}  // namespace player
