/*
 * Turns each script line into a call on the engine's input or, for focus lines, on its suspended
 * state.
 */
#include "app/ScriptPlayer.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ScriptedTouch.h"

namespace app {

void ScriptPlayer::play(engine::Engine& engine, const InputLine& line, int frame) {
    switch (line.kind) {
        case InputLine::Kind::Tap:
            if (!engine::tapObject(engine, line.objectName, nextFinger_)) {
                engine::logWarning("frame " + std::to_string(frame) + ": no object \"" + line.objectName +
                                   "\" to tap in scene \"" + engine.scene().name() + "\"");
                // Nothing was touched, so the finger number stays free for the next tap.
                return;
            }
            ++nextFinger_;
            break;
        // A world point needs no object to be found, so this uses up a number each time.
        case InputLine::Kind::Touch: engine::tapWorld(engine, line.world, nextFinger_++); break;
        case InputLine::Kind::Back: engine.input().pressBack(); break;
        case InputLine::Kind::FocusLost: engine.setSuspended(true); break;
        case InputLine::Kind::FocusGained: engine.setSuspended(false); break;
    }
}

}  // namespace app
