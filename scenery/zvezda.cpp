/*
 * Ends the object after a fixed time, scheduled once in start.
 */
#include "scenery/zvezda.h"

#include "engine/Scene.h"

namespace scenery {

namespace {
constexpr float kLifetime = 2.55f;  // seconds
}

void zvezda::start() { scene().destroyAfter(gameObject(), kLifetime); }

}  // namespace scenery
