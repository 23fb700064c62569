#pragma once

#include <string>

#include "engine/Engine.h"
#include "levels/LevelMaps.h"

namespace levels {

/// How a level scene is made to play a map that is none of the built-in ones (a code, the editor's map):
/// the scene's preparation (Engine::loadScene) hands the map to the level root with level number 0, so the
/// level records no progress, and sends every way out of it (its exit, the pause panel's menu button, the
/// end of the player's life) to `backTo`.
engine::Engine::ScenePreparation playGivenMap(const LevelMap& cells, const std::string& backTo);

}  // namespace levels
