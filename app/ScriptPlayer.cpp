/*
 * Turns one script line at a time into calls on the engine. Taps and touches use up a fresh finger
 * number, while press, move and release share the finger in held_.
 */
#include "app/ScriptPlayer.h"

#include <string>
#include <utility>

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
                return;
            }
            // Counted only once the tap has found its object, so a missed tap leaves its number
            // for the next line.
            ++nextFinger_;
            break;
        case InputLine::Kind::Touch: engine::tapWorld(engine, line.world, nextFinger_++); break;
        case InputLine::Kind::Press:
            // held_ has room for one finger; overwriting it without this release would leave the
            // old one down with nothing to lift it.
            if (held_) engine.input().releaseTouch(*held_);
            held_ = nextFinger_++;
            engine.input().pressTouch(*held_, engine.scene().camera().worldToScreen(line.world));
            break;
        case InputLine::Kind::Move:
        case InputLine::Kind::Release:
            if (!held_) {
                engine::logWarning("frame " + std::to_string(frame) + ": no finger held to " +
                                   (line.kind == InputLine::Kind::Move ? "move" : "release"));
                return;
            }
            // A release empties held_ as it lifts the finger, so a second release warns instead of
            // lifting it twice.
            if (line.kind == InputLine::Kind::Move)
                engine.input().moveTouch(*held_, engine.scene().camera().worldToScreen(line.world));
            else engine.input().releaseTouch(*std::exchange(held_, std::nullopt));
            break;
        case InputLine::Kind::Back: engine.input().pressBack(); break;
        case InputLine::Kind::FocusLost: engine.setSuspended(true); break;
        case InputLine::Kind::FocusGained: engine.setSuspended(false); break;
    }
}

}  // namespace app
