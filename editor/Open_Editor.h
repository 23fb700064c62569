#pragma once

#include "engine/Behaviour.h"
#include "engine/RaycastHit.h"
#include "engine/Refs.h"

namespace engine {
class AudioSource;
}

namespace editor {

/// The main menu's button that opens the level editor: touched, it clicks and loads "Editor".
class Open_Editor : public engine::Behaviour {
private:
    engine::AudioSource* audiol = nullptr;
    engine::RaycastHit hit;

public:
    /// The button click.
    engine::ClipRef But;

    void fields(engine::FieldVisitor& v) override;
    void onCreate() override;
    void update() override;
};

}  // namespace editor
