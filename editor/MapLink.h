#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/RaycastHit.h"
#include "engine/Refs.h"
#include "levels/MapCode.h"

namespace engine {
class AudioSource;
class Scene;
}  // namespace engine

namespace editor {

/// The screen a shared level opens on (a link's `?map=CODE`, `--link CODE`, the window's `--map CODE`):
/// the map's name with Play (the level itself, whose ways out lead to "Main") and Edit a copy (the editor
/// with a copy of it, kept in My levels only once the player saves it). A code that is no map code shows
/// one message saying why and a button to the main menu. The screen writes nothing to the store.
class MapLink : public engine::Behaviour {
public:
    /// The button click.
    engine::ClipRef But;
    /// The link's code, as given: checked whole (decodeMap) before the first frame.
    std::string Code;

private:
    engine::AudioSource* audiol = nullptr;
    engine::RaycastHit hit;
    bool good = false;
    std::string message;  // why the code is refused, when it is
    levels::MapDesign design_;

public:
    void fields(engine::FieldVisitor& v) override;
    void onCreate() override;
    void start() override;
    void update() override;

    /// Hands the link's code to the screen of `scene` before its first frame (a scene preparation).
    static void give(engine::Scene& scene, const std::string& code);
};

}  // namespace editor
