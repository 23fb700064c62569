/*
 * Gives the object a fixed lifetime, set once in start, with no per-frame work.
 */
#include "scenery/Flash.h"

#include "engine/Scene.h"

namespace scenery {

namespace {
constexpr float kLifetime = 0.12f;  // seconds
}

void Flash::start() { scene().destroyAfter(gameObject(), kLifetime); }

}  // namespace scenery
