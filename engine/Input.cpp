/*
 * Queues raw touch events and the Back key as they arrive, and turns them at each newFrame into
 * the state the game reads for that frame. Releases held over from the frame before are applied
 * first, then the new events in order of arrival.
 */
#include "engine/Input.h"

#include <algorithm>

namespace engine {

void Input::pressTouch(int fingerId, Vec2 screen) { pending_.push_back({Event::Kind::Press, fingerId, screen}); }

void Input::moveTouch(int fingerId, Vec2 screen) { pending_.push_back({Event::Kind::Move, fingerId, screen}); }

void Input::releaseTouch(int fingerId) { pending_.push_back({Event::Kind::Release, fingerId, {}}); }

void Input::dropPlayer(int firstKept) {
    // With firstKept 100, finger 3 goes and finger 100 stays; newFrame then finds no touch for the
    // later moves and releases of finger 3.
    std::erase_if(touches_, [firstKept](const Touch& t) { return t.fingerId < firstKept; });
    std::erase_if(deferredReleases_, [firstKept](int id) { return id < firstKept; });
    backPressed_ = false;
}

void Input::newFrame() {
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : touches_) t.phase = TouchPhase::Stationary;
    std::vector<Event> events;
    events.swap(pending_);
    // A touch pressed and released within one frame still shows as Began for a frame, then Ended.
    for (int id : deferredReleases_) events.insert(events.begin(), {Event::Kind::Release, id, {}});
    deferredReleases_.clear();
    auto find = [this](int id) {
        return std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.fingerId == id; });
    };
    for (const Event& e : events) {
        auto it = find(e.fingerId);
        switch (e.kind) {
            case Event::Kind::Press:
                // A press of a finger still listed is ignored, which keeps finger ids unique in
                // touches_.
                if (it == touches_.end()) touches_.push_back({e.fingerId, TouchPhase::Began, e.position});
                break;
            case Event::Kind::Move:
                if (it != touches_.end()) {
                    it->position = e.position;
                    // A touch that began in this frame stays Began and only takes the new
                    // position.
                    if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
                }
                break;
            case Event::Kind::Release:
                if (it == touches_.end()) break;
                // Finger 1 pressed and released before one newFrame is Began in that frame, Ended
                // in the next and gone in the third.
                if (it->phase == TouchPhase::Began) deferredReleases_.push_back(e.fingerId);
                else it->phase = TouchPhase::Ended;
                break;
        }
    }
    backPressed_ = pendingBack_;
    pendingBack_ = false;
}

}  // namespace engine
