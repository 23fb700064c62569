#pragma once

#include "engine/Behaviour.h"
#include "engine/RaycastHit.h"
#include "engine/Refs.h"

namespace engine {
class AudioSource;
}

namespace menus {

/// The desktop's quit button on the main menu: touched, it clicks and closes the game at once. Hidden
/// as on Android, which has the menu's exit button with its advert instead, and where the app cannot
/// close itself (a browser page).
class Quit_Button : public engine::Behaviour {
private:
    engine::AudioSource* audiol = nullptr;
    engine::RaycastHit hit;

public:
    /// The button click.
    engine::ClipRef But;

    void fields(engine::FieldVisitor& v) override;
    void onCreate() override;
    void start() override;
    void update() override;
};

}  // namespace menus
