/*
 * Passes damage to a touching unit only if isCharacter accepts it, which also rules out null.
 */
#include "player/Shipi.h"

#include "game/Unit.h"
#include "player/UnitKinds.h"

namespace player {

void Shipi::onTriggerEnter(engine::Collider& other) {
    game::Unit* unit = game::Unit::of(other);
    if (isCharacter(unit)) unit->ReceveDamage_Character();
}

}  // namespace player
