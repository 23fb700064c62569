/*
 * Turns a scripted tap into a finger press and release on the engine's input, at a named object or
 * a world point.
 */
#include "engine/ScriptedTouch.h"

#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

bool tapObject(Engine& engine, const std::string& objectName, int finger) {
    GameObject* object = engine.scene().findIncludingInactive(objectName);
    if (!object) return false;
    tapWorld(engine, object->collider() ? object->collider()->worldCenter() : object->position().xy(), finger);
    return true;
}

void tapWorld(Engine& engine, Vec2 world, int finger) {
    // The screen point is worked out from the camera as it stands now; a later camera move does
    // not shift it.
    engine.input().pressTouch(finger, engine.scene().camera().worldToScreen(world));
    engine.input().releaseTouch(finger);  // a tap: Began this frame, Ended the next
}

}  // namespace engine
