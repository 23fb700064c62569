#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/RaycastHit.h"
#include "engine/Refs.h"

namespace engine {
class AudioSource;
}

namespace menus {

/// The level select's controller: shows the buttons of the levels reached, opens a level's loading scene,
/// shows the notice frame instead while no lives are left, and goes back to the main menu.
class Control_menu : public engine::Behaviour {
public:
    int IsSong = 0;

private:
    engine::AudioSource* audiol = nullptr;

public:
    engine::ClipRef But;

private:
    int Schet_Live = 0;
    engine::RaycastHit hit;

public:
    engine::ObjectRef Ramka;
    // Level buttons of levels 2 to 24.
    engine::ObjectRef B_level_2;
    engine::ObjectRef B_level_3;
    engine::ObjectRef B_level_4;
    engine::ObjectRef B_level_5;
    engine::ObjectRef B_level_6;
    engine::ObjectRef B_level_7;
    engine::ObjectRef B_level_8;
    engine::ObjectRef B_level_9;
    engine::ObjectRef B_level_11;
    engine::ObjectRef B_level_12;
    engine::ObjectRef B_level_13;
    engine::ObjectRef B_level_14;
    engine::ObjectRef B_level_15;
    engine::ObjectRef B_level_16;
    engine::ObjectRef B_level_17;
    engine::ObjectRef B_level_18;
    engine::ObjectRef B_level_111;
    engine::ObjectRef B_level_112;
    engine::ObjectRef B_level_113;
    engine::ObjectRef B_level_114;
    engine::ObjectRef B_level_115;
    engine::ObjectRef B_level_116;
    engine::ObjectRef B_level_117;
    int MaxLevel = 0;
    int Vibro = 0;
    // Level buttons of levels 25 to 39.
    engine::ObjectRef B_level_1111;
    engine::ObjectRef B_level_1112;
    engine::ObjectRef B_level_1113;
    engine::ObjectRef B_level_1114;
    engine::ObjectRef B_level_1115;
    engine::ObjectRef B_level_1116;
    engine::ObjectRef B_level_11111;
    engine::ObjectRef B_level_11112;
    engine::ObjectRef B_level_11113;
    engine::ObjectRef B_level_11114;
    engine::ObjectRef B_level_11115;
    engine::ObjectRef B_level_111111;
    engine::ObjectRef B_level_111112;
    engine::ObjectRef B_level_111113;
    engine::ObjectRef B_level_111114;

    void fields(engine::FieldVisitor& v) override;
    void onCreate() override;
    /// Reads lives, the sound switch, the highest level (written 1 when missing) and the vibration switch,
    /// then shows the button of every level up to the highest one and hides the others.
    void start() override;
    void update() override;

private:
    void press(const std::string& name);
    /// The button of a level from 2 on: its field, or for a level after the named ones the object of its name.
    engine::ObjectRef button(int level) const;
    void feedback();
};

}  // namespace menus
