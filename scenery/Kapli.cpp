/*
 * Removes the object past a fixed height; the fall itself is not driven here.
 */
#include "scenery/Kapli.h"

#include "engine/Scene.h"

namespace scenery {

namespace {
constexpr float kFloor = -7.0f;  // world y
}

void Kapli::update() {
    if (gameObject().position().y < kFloor) scene().destroy(gameObject());
}

}  // namespace scenery
