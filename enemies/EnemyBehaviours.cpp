/*
 * Ties the nine enemy classes to the string names under which the registry knows them.
 */
#include "enemies/EnemyBehaviours.h"

#include "enemies/Vrag_Sirenevii.h"
#include "enemies/Vrag_fioletovii.h"
#include "enemies/Vrag_g.h"
#include "enemies/Vrag_geltii.h"
#include "enemies/Vrag_gr.h"
#include "enemies/Vrag_r.h"
#include "enemies/Vrag_red.h"
#include "enemies/Vrag_serii.h"
#include "enemies/Vrag_sinii.h"
#include "engine/BehaviourRegistry.h"

namespace enemies {

void registerBehaviours(engine::BehaviourRegistry& registry) {
    // The strings match the class names letter for letter, mixed case included; renaming a class
    // does not change its key, since the two are written separately.
    registry.add<Vrag_g>("Vrag_g");
    registry.add<Vrag_gr>("Vrag_gr");
    registry.add<Vrag_r>("Vrag_r");
    registry.add<Vrag_red>("Vrag_red");
    registry.add<Vrag_sinii>("Vrag_sinii");
    registry.add<Vrag_fioletovii>("Vrag_fioletovii");
    registry.add<Vrag_serii>("Vrag_serii");
    registry.add<Vrag_geltii>("Vrag_geltii");
    registry.add<Vrag_Sirenevii>("Vrag_Sirenevii");
}

}  // namespace enemies
