/*
 * Decides what a shot hurts: the touched collider is resolved to a unit, a class test accepts or
 * rejects it, and only an accepted unit takes damage and uses up the shot.
 */
#include "combat/ShotHit.h"

#include "combat/UnitKinds.h"
#include "engine/Behaviour.h"
#include "engine/Scene.h"
#include "game/Unit.h"

namespace combat {

void straightShotHit(engine::Behaviour& shot, bool firedByPlayer, engine::Collider& other) {
    if (!firedByPlayer) {
        enemyShotHit(shot, other);
        return;
    }
    game::Unit* unit = game::Unit::of(other);
    if (!isEnemy(unit)) return;
    unit->ReceveDamage_Vrag();
    shot.scene().destroy(shot.gameObject());
}

void enemyShotHit(engine::Behaviour& shot, engine::Collider& other) {
    game::Unit* unit = game::Unit::of(other);
    if (!isCharacter(unit)) return;
    unit->ReceveDamage_Character();
    shot.scene().destroy(shot.gameObject());
}

}  // namespace combat
