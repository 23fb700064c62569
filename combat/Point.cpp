/*
 * Turns a trigger contact into one of three calls on the entering unit, picked by type_point.
 */
#include "combat/Point.h"

#include "combat/UnitKinds.h"
#include "game/Unit.h"

namespace combat {

void Point::fields(engine::FieldVisitor& v) { HOPSHOT_FIELD(v, Public, type_point); }

void Point::onTriggerEnter(engine::Collider& other) {
    game::Unit* unit = game::Unit::of(other);
    // Guards all three calls below, which use the pointer unchecked.
    if (!isPointDriven(unit)) return;
    if (type_point == 1) unit->Receve_Point_1();
    if (type_point == 2) unit->Receve_Point_2();
    if (type_point == 3) unit->Receve_Point_3();
}

}  // namespace combat
