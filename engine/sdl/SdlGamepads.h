#pragma once

#include <SDL.h>

#include <map>

namespace engine {

/// The game controllers plugged in, through SDL's game-controller interface (the subsystem must be
/// open): each is opened when SDL reports it added (at start-up too) and closed when it is removed.
class SdlGamepads {
public:
    SdlGamepads() = default;
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    /// Follows controllers being added and removed; other events are ignored.
    void handle(const SDL_Event& event);
    /// Rumbles every open controller that can, at `strength` (0 to 1) for `milliseconds`. True when one did.
    bool rumble(float strength, Uint32 milliseconds);
    int count() const { return static_cast<int>(pads_.size()); }

private:
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
};

}  // namespace engine
