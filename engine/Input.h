#pragma once

#include <vector>

#include "engine/Vec2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger on the screen. `position` is in screen pixels (origin top-left, y down).
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
};

/// Touches and the Back key as the game sees them during one frame. The platform feeds raw events at any
/// time; `newFrame` turns them into this frame's state: touches that began since the last frame have phase
/// Began, released ones Ended (for one frame), and `backPressed` tells the Back key went down.
class Input {
public:
    int touchCount() const { return static_cast<int>(touches_.size()); }
    /// Touch number `index` (0 to touchCount() - 1) of this frame.
    const Touch& touch(int index) const { return touches_[static_cast<size_t>(index)]; }
    bool backPressed() const { return backPressed_; }

    void pressTouch(int fingerId, Vec2 screen);
    void moveTouch(int fingerId, Vec2 screen);
    void releaseTouch(int fingerId);
    void pressBack() { pendingBack_ = true; }

    /// Forgets this frame's Back key and the touches of the fingers below `firstKept` (the player's, while a
    /// scene is played back with fingers of its own); their later moves and releases are ignored.
    void dropPlayer(int firstKept);

    /// Called by the engine at the start of each frame.
    void newFrame();

private:
    struct Event {
        enum class Kind { Press, Move, Release } kind;
        int fingerId;
        Vec2 position;
    };
    std::vector<Touch> touches_;
    std::vector<Event> pending_;
    std::vector<int> deferredReleases_;
    bool pendingBack_ = false;
    bool backPressed_ = false;
};

}  // namespace engine
