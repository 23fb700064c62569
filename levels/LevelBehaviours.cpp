#include "levels/LevelBehaviours.h"

#include "engine/BehaviourRegistry.h"
#include "levels/Exit.h"
#include "levels/Exit_2.h"
#include "levels/Exit_3.h"
#include "levels/Exit_4.h"
#include "levels/Exit_5.h"
#include "levels/Exit_6.h"
#include "levels/Exit_7.h"
#include "levels/Exit_8.h"
#include "levels/Exit_9.h"
#include "levels/Load.h"
#include "levels/Load_Caption.h"
#include "player/But_Right.h"
#include "player/But_left.h"
#include "player/Chisla.h"
#include "player/Control.h"
#include "player/Monetka.h"

namespace levels {

namespace {

// The level flow's scripts in player/ (controller, buttons, coins, counters) are registered here with
// the exits and the loading scenes they belong with.
void registerFlowPlayerBehaviours(engine::BehaviourRegistry& registry) {
    registry.add<player::Control>("Control");
    registry.add<player::But_left>("But_left");
    registry.add<player::But_Right>("But_Right");
    registry.add<player::Monetka>("Monetka");
    registry.add<player::Chisla>("Chisla");
}

}  // namespace

void registerBehaviours(engine::BehaviourRegistry& registry) {
    registry.add<Exit>("Exit");
    registry.add<Exit_2>("Exit_2");
    registry.add<Exit_3>("Exit_3");
    registry.add<Exit_4>("Exit_4");
    registry.add<Exit_5>("Exit_5");
    registry.add<Exit_6>("Exit_6");
    registry.add<Exit_7>("Exit_7");
    registry.add<Exit_8>("Exit_8");
    registry.add<Exit_9>("Exit_9");
    registry.add<Load>("Load");
    registry.add<Load_Caption>("Load_Caption");
    registerFlowPlayerBehaviours(registry);
}

}  // namespace levels
