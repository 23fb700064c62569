#pragma once

#include <SDL.h>

namespace app {

/// Where the first window goes and how small it may get, in window coordinates.
struct WindowPlacement {
    static constexpr int kDesignWidth = 540;
    static constexpr int kDesignHeight = 960;
    /// Half the design size: the smallest at which the on-screen buttons are still easy to hit.
    static constexpr int kMinimumWidth = 270;
    static constexpr int kMinimumHeight = 480;
    /// The share of the display's usable height (and width) the first window takes at most.
    static constexpr double kShareOfDisplay = 0.9;

    SDL_Rect rect{};

    /// The first window on a display whose usable area (without panels and docks) is `usable`: 9:16,
    /// at most the design size and 90% of the usable height and width, at least the minimum size, centred.
    static WindowPlacement fit(const SDL_Rect& usable);
};

}  // namespace app
