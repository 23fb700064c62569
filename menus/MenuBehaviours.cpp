#include "menus/MenuBehaviours.h"

#include "engine/BehaviourRegistry.h"

namespace menus {

void registerBehaviours(engine::BehaviourRegistry& /*registry*/) {}

}  // namespace menus
