/*
 * Keeps a table of open controllers keyed by instance id, which handle() fills and empties from
 * SDL's events and rumble() walks; the destructor closes what is left.
 */
#include "engine/sdl/SdlGamepads.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

SdlGamepads::~SdlGamepads() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
}

void SdlGamepads::handle(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which);  // a device index here
        if (!pad) return logWarning(std::string("cannot open the game controller: ") + SDL_GetError());
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        // Opening a controller again only adds a reference in SDL, so closing here drops that
        // extra one and the stored pointer stays open.
        if (!pads_.emplace(id, pad).second) SDL_GameControllerClose(pad);  // reported twice
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        const auto found = pads_.find(event.cdevice.which);  // an instance id here
        if (found == pads_.end()) return;
        SDL_GameControllerClose(found->second);
        pads_.erase(found);
    }
}

bool SdlGamepads::rumble(float strength, Uint32 milliseconds) {
    const auto level = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF);
    bool rumbled = false;
    // The rumble call stands before "|| rumbled" so that an earlier success does not short-circuit
    // it and leave later controllers still.
    for (auto& [id, pad] : pads_)
        rumbled =
            (SDL_GameControllerHasRumble(pad) && SDL_GameControllerRumble(pad, level, level, milliseconds) == 0) ||
            rumbled;
    return rumbled;
}

}  // namespace engine
