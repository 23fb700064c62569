#include "player/PlayerBehaviours.h"

#include "engine/BehaviourRegistry.h"
#include "levels/GenLevel.h"
#include "player/Character.h"
#include "player/Point.h"
#include "player/Pulia_l.h"
#include "player/Pulia_l_type2.h"
#include "player/Pulia_r.h"
#include "player/Pulia_r_type2.h"
#include "player/Shipi.h"

namespace player {

void registerBehaviours(engine::BehaviourRegistry& registry) {
    // The level builder places this folder's points and spikes and lives with them here.
    registry.add<levels::GenLevel>("GenLevel");
    registry.add<Character>("Character");
    registry.add<Pulia_l>("Pulia_l");
    registry.add<Pulia_r>("Pulia_r");
    registry.add<Pulia_l_type2>("Pulia_l_type2");
    registry.add<Pulia_r_type2>("Pulia_r_type2");
    registry.add<Point>("Point");
    registry.add<Shipi>("Shipi");
}

}  // namespace player
