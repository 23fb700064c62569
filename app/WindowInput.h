#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "app/KeyBindings.h"
#include "engine/Vec2.h"
#include "engine/sdl/SdlLifecycle.h"

namespace engine {
class Engine;
class LocalAdService;
}  // namespace engine

namespace app {

/// Turns the window's events into the game's input: the mouse and real fingers as touches (each kind only
/// once: SDL's copies of one as the other are dropped), and keys and gamepad buttons as touches that begin
/// on the on-screen buttons they stand for, only while those are shown. While an advert shows, presses go
/// to its skip button instead of the game: once it shows, a finger or the mouse on it, or the back action
/// or the pad's B, holds it down, and letting go on it skips. Focus, minimising, hiding and the app's going to the
/// background reach the engine as its lifecycle.
///
/// Keys (see KeyBindings), on the desktop: the back action presses the resume button on the pause panel,
/// else the pause button in a level, else the back arrow (level select, shop); as on Android (the real
/// one or --android) it is the Back key. Left and Right press the reverse button only when the hero faces
/// the other way. Gamepads: A jumps (plays in a menu), X or B fires, the d-pad and the left stick face left
/// and right, Start is pause, Back is the back action.
class WindowInput {
public:
    enum class Action { None, Quit, ToggleFullScreen, Resized };

    /// Both must outlive this object.
    WindowInput(engine::Engine& engine, engine::LocalAdService& ads, KeyBindings bindings = {})
        : engine_(engine), ads_(ads), bindings_(std::move(bindings)), lifecycle_(engine) {}

    /// Handles one event. `pixelScale` is renderer pixels per window coordinate (above 1 on high-density
    /// screens); `output` the renderer's size in pixels.
    Action handle(const SDL_Event& event, float pixelScale, engine::Vec2 output);

    /// The shown on-screen button an action would press now, or empty when there is none.
    std::string buttonFor(GameAction action) const;

private:
    void press(int finger, engine::Vec2 screen);
    void move(int finger, engine::Vec2 screen);
    void release(int finger);
    /// The advert's skip button: a press by `source` (a key, a pad button or a pointer) goes down on it,
    /// moves on or off it, and comes up, skipping when it is still on it.
    void holdSkip(std::int64_t source);
    void moveOnSkip(std::int64_t source, bool on);
    void releaseSkip(std::int64_t source);
    bool onSkip(engine::Vec2 screen) const;
    Action key(const SDL_KeyboardEvent& event);
    void padButton(const SDL_ControllerButtonEvent& event);
    void padAxis(const SDL_ControllerAxisEvent& event);
    void padGone(SDL_JoystickID pad);
    /// A key or pad button (`source`) goes down for `action`: a touch begins on its button, or Back.
    void begin(std::int64_t source, GameAction action);
    /// ... and comes up: its touch ends.
    void end(std::int64_t source);
    bool shown(const std::string& name) const;
    int fingerFor(SDL_FingerID id);

    engine::Engine& engine_;
    engine::LocalAdService& ads_;
    KeyBindings bindings_;
    engine::SdlLifecycle lifecycle_;
    std::map<SDL_FingerID, int> fingers_;
    std::map<std::int64_t, int> held_;         // keys and pad buttons held, with their touch's finger id
    std::map<SDL_JoystickID, int> stickSide_;  // -1, 0 or 1 for each pad's left stick
    std::optional<std::int64_t> skipBy_;       // what holds the advert's skip button down
    int nextFinger_ = kFirstFinger;
    static constexpr int kMouseFinger = 1;
    static constexpr int kFirstFinger = 2;
};

}  // namespace app
