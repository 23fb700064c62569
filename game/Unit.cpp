/*
 * Takes damage and point calls through public methods and passes each to a protected reaction,
 * which does nothing until a subclass overrides it.
 */
#include "game/Unit.h"

#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "game/ReadOrInit.h"
#include "game/SettingsKeys.h"

namespace game {

void Unit::fields(engine::FieldVisitor& v) { HOPSHOT_FIELD(v, Public, Vibro); }

void Unit::start() { Vibro = game::readOrInit(engine().store(), game::kVibro, game::kVibroDefault); }

void Unit::vibrateOnDamage() {
    // Looks at the field, not the store, so a subclass that replaces start must fill Vibro itself
    // for the vibration to follow the setting.
    if (Vibro == 1) engine().device().vibrate();
}

void Unit::ReceveDamage_Vrag() {
    vibrateOnDamage();
    Die();
}

void Unit::Receve_Point_1() { Point_1(); }

void Unit::Receve_Point_2() { Point_2(); }

void Unit::Receve_Point_3() { Point_3(); }

void Unit::ReceveDamage_Character() {
    vibrateOnDamage();
    Die_Character();
}

Unit* Unit::of(engine::Collider& collider) { return collider.gameObject().behaviour<Unit>(); }

}  // namespace game
