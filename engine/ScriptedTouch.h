#pragma once

#include <string>

#include "engine/Vec2.h"

namespace engine {

class Engine;

/// A scripted tap with finger `finger` on the screen point where the named object is drawn (its collider's
/// centre, else its position): the touch begins in the next frame and ends in the one after. Returns false,
/// touching nothing, when the scene has no object of that name (active or not).
bool tapObject(Engine& engine, const std::string& objectName, int finger);
/// The same tap at a world point.
void tapWorld(Engine& engine, Vec2 world, int finger);

}  // namespace engine
