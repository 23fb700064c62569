#include "scenery/SceneryBehaviours.h"

#include "engine/BehaviourRegistry.h"

namespace scenery {

void registerBehaviours(engine::BehaviourRegistry& /*registry*/) {}

}  // namespace scenery
