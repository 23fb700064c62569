#pragma once

#include <memory>

#include "engine/ObjectDef.h"
#include "engine/Vec2.h"

class b2Body;

namespace engine {

class GameObject;
class ParticleBody;

/// A rigid body of the physics world. Its object's position follows the body after each physics tick;
/// setting the object's position moves the body.
class RigidBody {
public:
    RigidBody(GameObject& owner, const BodyDef& def);
    ~RigidBody();
    RigidBody(const RigidBody&) = delete;
    RigidBody& operator=(const RigidBody&) = delete;

    GameObject& gameObject() const { return *owner_; }
    BodyType type() const { return def_.type; }
    float gravityScale() const { return def_.gravityScale; }
    void setGravityScale(float scale);
    /// Adds an impulse (kg x world units per second) at the centre of mass.
    void addImpulse(Vec2 impulse);
    /// Linear velocity in world units per second.
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    /// Mass in kg (0 for static bodies or before the body exists).
    float mass() const;

private:
    friend class PhysicsWorld;
    GameObject* owner_;
    BodyDef def_;
    b2Body* body_ = nullptr;
    std::unique_ptr<ParticleBody> particle_;  // a particle's body instead, once in the world
};

}  // namespace engine
