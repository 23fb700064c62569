#include "levels/LevelBehaviours.h"

#include "engine/BehaviourRegistry.h"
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
    registry.add<Load>("Load");
    registry.add<Load_Caption>("Load_Caption");
    registerFlowPlayerBehaviours(registry);
}

}  // namespace levels
