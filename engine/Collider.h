#pragma once

#include "engine/ObjectDef.h"
#include "engine/Vec2.h"

class b2Fixture;

namespace engine {

class GameObject;
class PhysicsWorld;

/// A box collider. Enabling, disabling and switching the trigger flag take effect at once.
class Collider {
public:
    Collider(GameObject& owner, const ColliderDef& def) : owner_(&owner), def_(def), alwaysTrigger_(def.trigger) {}

    GameObject& gameObject() const { return *owner_; }
    Vec2 size() const { return def_.size; }
    Vec2 offset() const { return def_.offset; }
    bool enabled() const { return def_.enabled; }
    bool isTrigger() const { return def_.trigger; }
    bool uiOnly() const { return def_.uiOnly; }

    /// A disabled collider takes part in no contacts, queries or ray casts.
    void setEnabled(bool enabled);
    /// A trigger reports trigger contacts and lets everything pass through it.
    void setTrigger(bool trigger);

    /// The box centre in world units (position + offset turned by the object's rotation).
    Vec2 worldCenter() const;
    /// True when the world point lies inside the box (edges included).
    bool containsPoint(Vec2 point) const;

private:
    friend class PhysicsWorld;
    GameObject* owner_;
    ColliderDef def_;
    // Made a trigger and never anything else: the physics world need not track its touches with objects
    // that do not hear them.
    bool alwaysTrigger_;
    PhysicsWorld* world_ = nullptr;
    b2Fixture* fixture_ = nullptr;
};

}  // namespace engine
