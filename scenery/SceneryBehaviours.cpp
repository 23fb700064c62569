/*
 * Binds twelve behaviour classes to name strings in the registry it is given. The string is a
 * literal separate from the template argument, so renaming a class leaves its registered name as
 * it was.
 */
#include "scenery/SceneryBehaviours.h"

#include "engine/BehaviourRegistry.h"
#include "scenery/D_chastica.h"
#include "scenery/Derevo.h"
#include "scenery/Derevo_5.h"
#include "scenery/Flash.h"
#include "scenery/ForLuna.h"
#include "scenery/Gen_sneg.h"
#include "scenery/Gen_uk.h"
#include "scenery/Kapli.h"
#include "scenery/Listiy.h"
#include "scenery/Sneg.h"
#include "scenery/UK.h"
#include "scenery/zvezda.h"

namespace scenery {

void registerBehaviours(engine::BehaviourRegistry& registry) {
    registry.add<Listiy>("Listiy");
    // Sneg here is the flake's class; Gen_sneg uses the same word for a tag and a list.
    registry.add<Sneg>("Sneg");
    registry.add<Kapli>("Kapli");
    registry.add<UK>("UK");
    registry.add<D_chastica>("D_chastica");
    registry.add<zvezda>("zvezda");
    registry.add<Flash>("Flash");
    registry.add<Derevo>("Derevo");
    registry.add<Derevo_5>("Derevo_5");
    registry.add<ForLuna>("ForLuna");
    registry.add<Gen_sneg>("Gen_sneg");
    registry.add<Gen_uk>("Gen_uk");
}

}  // namespace scenery
