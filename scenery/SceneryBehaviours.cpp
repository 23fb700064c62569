#include "scenery/SceneryBehaviours.h"

#include "engine/BehaviourRegistry.h"
#include "scenery/D_chastica.h"
#include "scenery/Flash.h"
#include "scenery/zvezda.h"

namespace scenery {

void registerBehaviours(engine::BehaviourRegistry& registry) {
    registry.add<D_chastica>("D_chastica");
    registry.add<zvezda>("zvezda");
    registry.add<Flash>("Flash");
}

}  // namespace scenery
