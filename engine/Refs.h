#pragma once

#include <string>

namespace engine {

struct ObjectDef;

/// A reference to an object template (content: the template's name). Empty when unset.
struct TemplateRef {
    const ObjectDef* def = nullptr;
    explicit operator bool() const { return def != nullptr; }
};

/// A weak reference to a scene object by id: resolve it with Scene::get; it yields nothing once the object
/// is destroyed or belongs to another scene.
struct ObjectRef {
    int id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const ObjectRef&) const = default;
};

/// A sound clip by name (content/sounds/<name>.wav or .ogg).
struct ClipRef {
    std::string name;
    explicit operator bool() const { return !name.empty(); }
};

/// A sprite by name (content/sprites/<name>.png).
struct SpriteRef {
    std::string name;
    explicit operator bool() const { return !name.empty(); }
};

}  // namespace engine
