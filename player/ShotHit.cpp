/*
 * Resolves a shot's touch: the shooter's side decides which kind of unit can be hurt, and a hit
 * damages that unit, then destroys the shot.
 */
#include "player/ShotHit.h"

#include "engine/Behaviour.h"
#include "engine/Scene.h"
#include "game/Unit.h"
#include "player/UnitKinds.h"

namespace player {

void straightShotHit(engine::Behaviour& shot, bool firedByPlayer, engine::Collider& other) {
    if (!firedByPlayer) {
        enemyShotHit(shot, other);
        return;
    }
    game::Unit* unit = game::Unit::of(other);
    // A null unit or one of another kind leaves the shot in the scene.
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

}  // namespace player
