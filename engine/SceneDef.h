#pragma once

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/ObjectDef.h"

namespace engine {

/// One object placed by a scene, already merged with the template it names (if any).
struct SceneObjectDef {
    ObjectDef def;
    const ObjectDef* source = nullptr;  ///< the template it was made from
};

/// A scene as content describes it.
struct SceneDef {
    std::string name;
    std::string origin;
    CameraDef camera;
    std::string music;  ///< the track it plays (content/music/<music>.ogg); empty keeps the one playing
    std::vector<SceneObjectDef> objects;
};

}  // namespace engine
