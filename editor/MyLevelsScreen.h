#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/RaycastHit.h"
#include "engine/Refs.h"

namespace engine {
class AudioSource;
}

namespace editor {

/// The "My levels" screen: the player's own levels, six to a page, newest first. A tap chooses a row; Play
/// plays the chosen level (its ways out come back here), Edit opens it in the editor (saving there replaces
/// it), Delete asks first and removes it. What cannot be done (a removal the disk refuses) is said in one
/// line. The back button returns to the editor.
class MyLevelsScreen : public engine::Behaviour {
public:
    static constexpr int kRows = 6;

    /// The button click.
    engine::ClipRef But;

private:
    engine::AudioSource* audiol = nullptr;
    engine::RaycastHit hit;
    int page = 0;
    int chosen = 0;           // index into the list, newest first
    bool confirming = false;  // the delete question shows
    std::string message;

public:
    void fields(engine::FieldVisitor& v) override;
    void onCreate() override;
    void start() override;
    void update() override;

private:
    void tapped(const std::string& name);
    void show();
};

}  // namespace editor
