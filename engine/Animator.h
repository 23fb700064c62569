#pragma once

#include <map>
#include <string>

#include "engine/AnimationSet.h"

namespace engine {

class SpriteRenderer;

/// Integer parameters by name, and the animation set driven by the parameter "State".
class Animator {
public:
    static constexpr const char* kStateParameter = "State";

    /// `set` may be null (parameters only); it must outlive the animator.
    explicit Animator(const AnimationSet* set) : set_(set) {}

    /// 0 when the parameter was never set.
    int getInteger(const std::string& name) const;
    void setInteger(const std::string& name, int value);

    /// Advances the current clip by `seconds` of frame time and shows its frame on `sprite` (may be null).
    /// While no time passes (time scale 0) the picture holds: a new State waits and the frame and the
    /// mirroring shown stay (the sprite's own flip still changes); the very first State shows at once.
    void advance(float seconds, SpriteRenderer* sprite);
    const AnimationSet* set() const { return set_; }

private:
    const AnimationSet* set_;
    std::map<std::string, int> parameters_;
    int shownState_ = -1;
    bool shownFlipX_ = false;
    float clipTime_ = 0.0f;
};

/// The "State" parameter of an object's animator, 0 without one.
inline int readState(const Animator* animator) {
    return animator ? animator->getInteger(Animator::kStateParameter) : 0;
}
/// Sets the "State" parameter; nothing without an animator.
inline void writeState(Animator* animator, int value) {
    if (animator) animator->setInteger(Animator::kStateParameter, value);
}

}  // namespace engine
