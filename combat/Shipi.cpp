/*
 * Damages a unit that isCharacter accepts when it enters the trigger; others pass.
 */
#include "combat/Shipi.h"

#include "combat/UnitKinds.h"
#include "game/Unit.h"

namespace combat {

void Shipi::onTriggerEnter(engine::Collider& other) {
    game::Unit* unit = game::Unit::of(other);
    if (isCharacter(unit)) unit->ReceveDamage_Character();
}

}  // namespace combat
