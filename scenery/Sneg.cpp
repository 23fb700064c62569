/*
 * Gives a flake its sideways motion by handing its fields to the shared sway helpers, which write
 * xn, xk and directionInput back by reference.
 */
#include "scenery/Sneg.h"

#include "engine/Scene.h"
#include "scenery/Sway.h"

namespace scenery {

void Sneg::fields(engine::FieldVisitor& v) {
    HOPSHOT_FIELD(v, Private, xn);
    HOPSHOT_FIELD(v, Private, xk);
    HOPSHOT_FIELD(v, Public, directionInput);
    HOPSHOT_FIELD(v, Public, type_l);
}

void Sneg::start() {
    drawTurningPoints(gameObject(), xn, xk);
    startLifetime(gameObject(), type_l, directionInput);
}

void Sneg::update() { sway(gameObject(), xn, xk, directionInput); }

}  // namespace scenery
