/*
 * Passes motion calls on to the Box2D body; while body_ is null, impulses and velocities are
 * dropped and reads give zero.
 */
#include "engine/RigidBody.h"

#include <box2d/box2d.h>

namespace engine {

void RigidBody::setGravityScale(float scale) {
    // Kept here too, so gravityScale() reports it even without a body.
    def_.gravityScale = scale;
    if (body_) body_->SetGravityScale(scale);
}

void RigidBody::addImpulse(Vec2 impulse) {
    if (body_) body_->ApplyLinearImpulseToCenter(b2Vec2(impulse.x, impulse.y), true);
}

Vec2 RigidBody::velocity() const {
    if (!body_) return {};
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void RigidBody::setVelocity(Vec2 velocity) {
    if (body_) body_->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

float RigidBody::mass() const { return body_ ? body_->GetMass() : 0.0f; }

}  // namespace engine
