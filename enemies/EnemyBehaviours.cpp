#include "enemies/EnemyBehaviours.h"

#include "engine/BehaviourRegistry.h"

namespace enemies {

void registerBehaviours(engine::BehaviourRegistry& /*registry*/) {}

}  // namespace enemies
