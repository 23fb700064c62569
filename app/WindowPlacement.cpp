/*
 * Sizes the first window by its height and derives the width from that.
 */
#include "app/WindowPlacement.h"

#include <algorithm>

namespace app {

WindowPlacement WindowPlacement::fit(const SDL_Rect& usable) {
    const int tallest = static_cast<int>(usable.h * kShareOfDisplay);
    const int widest = static_cast<int>(usable.w * kShareOfDisplay);
    // A usable 1920x1040 gives min(960, 936, 3072) = 936, then width 526. The minimum comes last
    // and wins over the share.
    int height = std::min({kDesignHeight, tallest, widest * kDesignHeight / kDesignWidth});
    height = std::max(height, kMinimumHeight);
    const int width = height * kDesignWidth / kDesignHeight;
    WindowPlacement placement;
    placement.rect = {usable.x + (usable.w - width) / 2, usable.y + (usable.h - height) / 2, width, height};
    return placement;
}

}  // namespace app
