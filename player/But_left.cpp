/*
 * Copies its object's x and y into tochka when start runs, dropping z.
 */
#include "player/But_left.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"

namespace player {

void But_left::fields(engine::FieldVisitor& v) { HOPSHOT_FIELD(v, Public, tochka); }

void But_left::start() { tochka = gameObject().position().xy(); }

}  // namespace player
