#include "player/PlayerBehaviours.h"

#include "engine/BehaviourRegistry.h"
#include "player/Character.h"

namespace player {

void registerBehaviours(engine::BehaviourRegistry& registry) { registry.add<Character>("Character"); }

}  // namespace player
