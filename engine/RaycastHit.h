#pragma once

#include "engine/Refs.h"

namespace engine {

class Collider;

/// The result of a point ray cast. `collider` is valid only during the frame step that made the cast;
/// `object` stays safe to resolve later.
struct RaycastHit {
    Collider* collider = nullptr;
    ObjectRef object;
    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
