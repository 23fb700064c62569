#include "player/PlayerBehaviours.h"

#include "engine/BehaviourRegistry.h"

namespace player {

void registerBehaviours(engine::BehaviourRegistry& /*registry*/) {}

}  // namespace player
