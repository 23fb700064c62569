/*
 * Builds a callable with its own copies of the map and the scene name, so it can run after the
 * caller's arguments are gone; a scene without a GenLevel still has its Controls redirected.
 */
#include "levels/GivenMap.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "levels/GenLevel.h"
#include "player/Control.h"

namespace levels {

engine::Engine::ScenePreparation playGivenMap(const LevelMap& cells, const std::string& backTo) {
    return [cells, backTo](engine::Scene& scene) {
        if (GenLevel* builder = GenLevel::of(scene)) {
            builder->nember_level = 0;
            builder->useMap(cells, backTo);
        }
        for (const auto& object : scene.objects())
            if (auto* control = object->behaviour<player::Control>()) control->leadBackTo(backTo);
    };
}

}  // namespace levels
