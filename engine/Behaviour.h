#pragma once

#include <string>

#include "engine/FieldVisitor.h"
#include "engine/Lifecycle.h"

namespace engine {

class Collider;
class Engine;
class GameObject;
class Scene;

/// Base of every game script. The engine calls the moments a script overrides; a subclass that overrides
/// a moment replaces its base's (call the base explicitly where both should run).
class Behaviour {
public:
    virtual ~Behaviour() = default;

    /// Lists every field once, in declaration order (see FieldVisitor). Subclasses list their base first.
    virtual void fields(FieldVisitor&) {}

    /// Inside the copy or the scene load that creates the object: cache own components here.
    virtual void onCreate() {}
    /// When the object is created active, and each time it is activated again.
    virtual void onEnable() {}
    /// Once, before the object's first frame step.
    virtual void start() {}
    /// Once per fixed physics tick (0.02 s of scaled time), before the world steps.
    virtual void fixedUpdate() {}
    /// Once per frame.
    virtual void update() {}
    /// A trigger contact begins between this object's collider and `other` (either one a trigger).
    virtual void onTriggerEnter(Collider& /*other*/) {}
    /// Every physics tick while this object's solid collider touches the solid collider `other`.
    virtual void onCollisionStay(Collider& /*other*/) {}
    /// The app was suspended or resumed (see Lifecycle). Heard at the start of the next frame, after input,
    /// by the objects that have had their first frame step, in creation order.
    virtual void onLifecycle(Lifecycle /*event*/) {}

    GameObject& gameObject() const { return *owner_; }
    Scene& scene() const;
    Engine& engine() const;
    /// The name this class is registered under.
    const std::string& className() const { return className_; }

private:
    friend class Scene;
    GameObject* owner_ = nullptr;
    std::string className_;
};

}  // namespace engine
