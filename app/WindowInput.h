#pragma once

#include <SDL.h>

#include <map>
#include <string>

#include "engine/Vec2.h"
#include "engine/sdl/SdlLifecycle.h"

namespace engine {
class Engine;
class LocalAdService;
}  // namespace engine

namespace app {

/// Turns the window's events into the game's input: the mouse and real fingers as touches (each kind only
/// once: SDL's copies of one as the other are dropped), Escape and the Android Back key as the Back key,
/// and keyboard shortcuts as touches that begin on the on-screen buttons they stand for. While an advert
/// shows, presses go to its skip button instead of the game. Focus, minimising, hiding and the app's
/// going to the background reach the engine as its lifecycle.
class WindowInput {
public:
    enum class Action { None, Quit, ToggleFullScreen, Resized };

    /// Both must outlive this object.
    WindowInput(engine::Engine& engine, engine::LocalAdService& ads) : engine_(engine), ads_(ads), lifecycle_(engine) {}

    /// Handles one event. `pixelScale` is renderer pixels per window coordinate (above 1 on high-density
    /// screens); `output` the renderer's size in pixels.
    Action handle(const SDL_Event& event, float pixelScale, engine::Vec2 output);

    /// The name of the on-screen button a key stands for, or empty for any other key.
    static std::string shortcutButton(SDL_Keycode key);

private:
    void press(int finger, engine::Vec2 screen);
    void key(const SDL_KeyboardEvent& event);
    int fingerFor(SDL_FingerID id);

    engine::Engine& engine_;
    engine::LocalAdService& ads_;
    engine::SdlLifecycle lifecycle_;
    std::map<SDL_FingerID, int> fingers_;
    std::map<SDL_Keycode, int> keysDown_;  // shortcut keys held, with their touch's finger id
    int nextFinger_ = kFirstFinger;
    static constexpr int kMouseFinger = 1;
    static constexpr int kFirstFinger = 2;
};

}  // namespace app
