/*
 * Sorts units into combat groups by testing their dynamic type against class lists through one
 * shared helper. A class neither listed in isEnemy nor derived from a listed one is ignored by
 * player shots.
 */
#include "combat/UnitKinds.h"

#include "enemies/Vrag_Sirenevii.h"
#include "enemies/Vrag_fioletovii.h"
#include "enemies/Vrag_g.h"
#include "enemies/Vrag_geltii.h"
#include "enemies/Vrag_gr.h"
#include "enemies/Vrag_r.h"
#include "enemies/Vrag_red.h"
#include "enemies/Vrag_serii.h"
#include "enemies/Vrag_sinii.h"
#include "player/Character.h"

namespace combat {

namespace {

template <class... Classes>
bool isOneOf(const game::Unit* unit) {
    // Null fails before the fold runs, and the fold stops at the first cast that matches.
    return unit && (... || (dynamic_cast<const Classes*>(unit) != nullptr));
}

}  // namespace

bool isEnemy(const game::Unit* unit) {
    return isOneOf<enemies::Vrag_g, enemies::Vrag_gr, enemies::Vrag_r, enemies::Vrag_red, enemies::Vrag_sinii,
                   enemies::Vrag_fioletovii, enemies::Vrag_serii, enemies::Vrag_geltii, enemies::Vrag_Sirenevii>(unit);
}

bool isPointDriven(const game::Unit* unit) {
    return isOneOf<enemies::Vrag_serii, enemies::Vrag_geltii, enemies::Vrag_Sirenevii>(unit);
}

bool isCharacter(const game::Unit* unit) { return isOneOf<player::Character>(unit); }

}  // namespace combat
