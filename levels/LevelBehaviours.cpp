#include "levels/LevelBehaviours.h"

#include "engine/BehaviourRegistry.h"

namespace levels {

void registerBehaviours(engine::BehaviourRegistry& /*registry*/) {}

}  // namespace levels
