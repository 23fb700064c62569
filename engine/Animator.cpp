/*
 * Turns the "State" parameter and the passing frame time into a sprite name. Scripts only set the
 * parameter; advance compares it with the state last shown, restarts or continues the clip clock,
 * and picks the frame from it.
 */
#include "engine/Animator.h"

#include <cmath>

#include "engine/SpriteRenderer.h"

namespace engine {

int Animator::getInteger(const std::string& name) const {
    const auto it = parameters_.find(name);
    return it == parameters_.end() ? 0 : it->second;
}

void Animator::setInteger(const std::string& name, int value) { parameters_[name] = value; }

void Animator::advance(float seconds, SpriteRenderer* sprite) {
    if (!set_) return;
    const int state = getInteger(kStateParameter);
    // A clock that stands still (time scale 0) holds the picture: a new state or a turn waits for time to move.
    const bool still = seconds <= 0.0f && shownState_ != -1;
    if (sprite) {
        if (!still) shownFlipX_ = sprite->flipX();
        sprite->holdFlipX(shownFlipX_);
    }
    const auto it = set_->clips.find(state);
    // shownState_ and the clock stay untouched here, so coming back to the state shown before
    // continues its clip instead of restarting it.
    if (it == set_->clips.end()) return;
    if (state != shownState_) {
        if (still) return;
        shownState_ = state;
        clipTime_ = 0.0f;
    } else {
        clipTime_ += seconds;
    }
    const AnimationClip& clip = it->second;
    const int count = static_cast<int>(clip.frames.size());
    int frame = static_cast<int>(std::floor(clipTime_ * clip.fps));
    // At 8 fps and 1.3 s the frame is 10: with 4 frames a looping clip shows 2, any other stays on
    // 3. The modulo needs at least one frame.
    frame = clip.loop ? frame % count : std::min(frame, count - 1);
    if (sprite) sprite->setSprite(clip.frames[static_cast<size_t>(frame)]);
}

}  // namespace engine
