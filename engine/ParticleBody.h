#pragma once

#include <box2d/b2_math.h>

#include "engine/ObjectDef.h"

namespace engine {

/// The body of a particle: a dynamic body that touches nothing, moved by the engine instead of Box2D.
/// Each step is the one Box2D's island solver takes for a dynamic body without contacts or joints, in its
/// order and with its float operations (gravity times the gravity scale, linear damping, the clamps on
/// one step's translation and rotation, the centre of mass and the transform kept apart), so a particle
/// ends each step exactly where such a Box2D body would: without a proxy in Box2D's tree to move, a
/// contact filter to ask or an island to build.
class ParticleBody {
public:
    /// At rest at `position`, turned by `angle` (radians), without mass until a collider gives it some.
    ParticleBody(const BodyDef& def, b2Vec2 position, float angle);

    /// The collider whose box gives it its mass, or null (none, or disabled): the mass and centre of mass
    /// follow as they follow a Box2D body's fixture being destroyed and made again.
    void setCollider(const ColliderDef* box);
    /// One step of `h` seconds under `gravity`.
    void step(float h, b2Vec2 gravity);
    /// Moves it to `position` and `angle` (radians), keeping its velocity (Box2D's SetTransform).
    void setTransform(b2Vec2 position, float angle);

    void addImpulse(b2Vec2 impulse) { v_ += invMass_ * impulse; }
    b2Vec2 velocity() const { return v_; }
    void setVelocity(b2Vec2 velocity) { v_ = velocity; }
    void setGravityScale(float scale) { gravityScale_ = scale; }
    float mass() const { return mass_; }
    /// The body's origin (the object's position) and angle in radians.
    b2Vec2 position() const { return xf_.p; }
    float angle() const { return a_; }
    bool fixedRotation() const { return fixedRotation_; }

    /// Off while its object is inactive or destroyed: it keeps still and keeps its velocity.
    bool enabled = true;

private:
    void resetMass(const ColliderDef* box);  // Box2D's ResetMassData, with this box as its only fixture

    float density_;
    float gravityScale_;
    float linearDamping_;
    bool fixedRotation_;
    b2Transform xf_;      // of the body's origin
    b2Vec2 localCenter_;  // centre of mass in the body's frame
    b2Vec2 c_;            // centre of mass in the world
    float a_;
    b2Vec2 v_{0.0f, 0.0f};  // nothing in the engine gives a body angular velocity: it stays 0
    float mass_ = 0.0f;
    float invMass_ = 0.0f;
    bool hasBox_ = false;
};

}  // namespace engine
