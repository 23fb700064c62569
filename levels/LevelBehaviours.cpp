/*
 * Ties each class below to the text name under which the registry knows it. Every name is spelled
 * exactly like its class. A new behaviour needs its header included above and a line of its own
 * here; NextScenes has no entry because it is a plain struct.
 */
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
#include "levels/GenLevel.h"
#include "levels/Load.h"
#include "levels/Load_Caption.h"

namespace levels {

void registerBehaviours(engine::BehaviourRegistry& registry) {
    registry.add<GenLevel>("GenLevel");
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
}

}  // namespace levels
