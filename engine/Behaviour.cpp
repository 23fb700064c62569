/*
 * Reaches the scene and engine through the owning object, which must be set first.
 */
#include "engine/Behaviour.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

Scene& Behaviour::scene() const { return owner_->scene(); }

Engine& Behaviour::engine() const { return owner_->scene().engine(); }

}  // namespace engine
