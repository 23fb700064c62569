#pragma once

#include "engine/Refs.h"

namespace engine {

class GameObject;

/// Plays sound clips for its object; clips overlap.
class AudioSource {
public:
    explicit AudioSource(GameObject& owner) : owner_(&owner) {}

    GameObject& gameObject() const { return *owner_; }
    /// Plays the clip once from the start; an empty clip plays nothing.
    void playOneShot(const ClipRef& clip);

private:
    GameObject* owner_;
};

}  // namespace engine
