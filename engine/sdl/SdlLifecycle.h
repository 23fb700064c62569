#pragma once

#include <SDL.h>

namespace engine {

class Engine;

/// Turns SDL's window and app events into the engine's lifecycle: the game is suspended while the window
/// has lost the keyboard focus, is minimised or hidden (a browser tab out of sight reports it hidden), or
/// the app is in the background, and resumed once none of that holds any more.
class SdlLifecycle {
public:
    /// `engine` must outlive this object.
    explicit SdlLifecycle(Engine& engine) : engine_(engine) {}

    /// Follows one event; tells the engine when being suspended changes. Other events are ignored.
    void handle(const SDL_Event& event);

private:
    void window(Uint8 event);

    Engine& engine_;
    bool focused_ = true;
    bool visible_ = true;
    bool foreground_ = true;
};

}  // namespace engine
