#include "player/Shipi.h"

#include "player/Unit.h"
#include "player/UnitKinds.h"

namespace player {

void Shipi::onTriggerEnter(engine::Collider& other) {
    Unit* unit = Unit::of(other);
    if (isCharacter(unit)) unit->ReceveDamage_Character();
}

}  // namespace player
