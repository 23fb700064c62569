#include "player/PlayerBehaviours.h"

#include "engine/BehaviourRegistry.h"
#include "player/But_Right.h"
#include "player/But_left.h"
#include "player/Character.h"
#include "player/Chisla.h"
#include "player/Control.h"
#include "player/Monetka.h"
#include "player/Point.h"
#include "player/Pulia_l.h"
#include "player/Pulia_l_type2.h"
#include "player/Pulia_r.h"
#include "player/Pulia_r_type2.h"
#include "player/Shipi.h"

namespace player {

void registerBehaviours(engine::BehaviourRegistry& registry) {
    registry.add<Character>("Character");
    registry.add<Pulia_l>("Pulia_l");
    registry.add<Pulia_r>("Pulia_r");
    registry.add<Pulia_l_type2>("Pulia_l_type2");
    registry.add<Pulia_r_type2>("Pulia_r_type2");
    registry.add<Control>("Control");
    registry.add<But_left>("But_left");
    registry.add<But_Right>("But_Right");
    registry.add<Monetka>("Monetka");
    registry.add<Chisla>("Chisla");
    registry.add<Point>("Point");
    registry.add<Shipi>("Shipi");
}

}  // namespace player
