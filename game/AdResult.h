#pragma once

#include "engine/AdService.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace game {

/// An advert result callback that calls `handler` on the behaviour of class T of `owner`'s object, but only
/// while that object still lives in the current scene: a result arriving after the scene changed is dropped.
template <class T>
engine::AdService::ResultCallback resultFor(T& owner, void (T::*handler)(engine::ShowResult)) {
    engine::Engine& eng = owner.engine();
    const engine::ObjectRef self = engine::Scene::ref(&owner.gameObject());
    return [&eng, self, handler](engine::ShowResult result) {
        if (!eng.hasScene()) return;
        engine::GameObject* object = eng.scene().get(self);
        if (T* behaviour = object ? object->behaviour<T>() : nullptr) (behaviour->*handler)(result);
    };
}

}  // namespace game
