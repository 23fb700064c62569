#pragma once

#include <optional>
#include <string>

#include "engine/Engine.h"

namespace engine {
class Content;
}

namespace app {

struct Options;

/// The scene a run starts with and what to do to it before its first frame.
struct FirstScene {
    std::string name;
    engine::Engine::ScenePreparation prepare;
};

/// The scene a run starts with: `--scene` when given, else "Main" when the content has it, else "Load_0".
/// With `--map CODE`, the level scene of the code's tile set, building the code's map with level number 0
/// (it records no progress; its exit, the menu button and the end of the player's life lead to "Main"), or with `linkScreen` (the window) the shared
/// level's screen "MapLink" with the code. With `--link CODE` that screen, whatever the code holds: it
/// shows a bad code's message itself. A scene the content does not have ("unknown scene") or a `--map`
/// code that is no map code is reported as an error and gives nothing.
std::optional<FirstScene> firstScene(const Options& options, const engine::Content& content, bool linkScreen = false);

}  // namespace app
