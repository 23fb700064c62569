/*
 * Reduces window and app events to three flags and suspends the engine unless all three are true.
 */
#include "engine/sdl/SdlLifecycle.h"

#include "engine/Engine.h"

namespace engine {

void SdlLifecycle::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT: window(event.window.event); break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: foreground_ = false; break;
        case SDL_APP_WILLENTERFOREGROUND: break;  // not back until it did
        case SDL_APP_DIDENTERFOREGROUND: foreground_ = true; break;
        default: return;
    }
    // Reached after each window or app state event, even when no flag changed, so the engine may
    // be told the same state again. A window restored without focus stays suspended until
    // FOCUS_GAINED arrives.
    engine_.setSuspended(!(focused_ && visible_ && foreground_));
}

void SdlLifecycle::window(Uint8 event) {
    switch (event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: visible_ = false; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: visible_ = true; break;
        default: break;
    }
}

}  // namespace engine
