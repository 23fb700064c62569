/*
 * Enters six behaviour types into the caller's registry, each under its class name; scene data
 * refers to a behaviour by that string, so the spelling must match.
 */
#include "combat/CombatBehaviours.h"

#include "combat/Point.h"
#include "combat/Pulia_l.h"
#include "combat/Pulia_l_type2.h"
#include "combat/Pulia_r.h"
#include "combat/Pulia_r_type2.h"
#include "combat/Shipi.h"
#include "engine/BehaviourRegistry.h"

namespace combat {

void registerBehaviours(engine::BehaviourRegistry& registry) {
    registry.add<Pulia_l>("Pulia_l");
    registry.add<Pulia_r>("Pulia_r");
    registry.add<Pulia_l_type2>("Pulia_l_type2");
    registry.add<Pulia_r_type2>("Pulia_r_type2");
    registry.add<Point>("Point");
    registry.add<Shipi>("Shipi");
}

}  // namespace combat
