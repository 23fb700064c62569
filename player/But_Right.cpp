/*
 * Copies its object's x and y into tochka when start runs, dropping z.
 */
#include "player/But_Right.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"

namespace player {

void But_Right::fields(engine::FieldVisitor& v) { HOPSHOT_FIELD(v, Public, tochka); }

void But_Right::start() { tochka = gameObject().position().xy(); }

}  // namespace player
