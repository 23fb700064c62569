/*
 * Binds seven behaviour classes to names in the registry. Each string repeats its class name
 * exactly, including the uneven capitals of But_left and But_Right; a further behaviour class
 * needs its own line here.
 */
#include "player/PlayerBehaviours.h"

#include "engine/BehaviourRegistry.h"
#include "player/But_Right.h"
#include "player/But_left.h"
#include "player/Character.h"
#include "player/Chisla.h"
#include "player/Control.h"
#include "player/Monetka.h"
#include "player/Podskazka.h"

namespace player {

void registerBehaviours(engine::BehaviourRegistry& registry) {
    registry.add<Character>("Character");
    registry.add<Control>("Control");
    registry.add<But_left>("But_left");
    registry.add<But_Right>("But_Right");
    registry.add<Monetka>("Monetka");
    registry.add<Chisla>("Chisla");
    registry.add<Podskazka>("Podskazka");
}

}  // namespace player
