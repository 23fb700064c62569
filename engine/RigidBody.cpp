/*
 * Forwards impulses, velocity, gravity scale and mass to the Box2D body or the particle body,
 * whichever is set. With neither, impulses and velocities are dropped and the getters give zero;
 * only the gravity scale is remembered, in def_.
 */
#include "engine/RigidBody.h"

#include <box2d/box2d.h>

#include "engine/ParticleBody.h"

namespace engine {

RigidBody::RigidBody(GameObject& owner, const BodyDef& def) : owner_(&owner), def_(def) {}

// Defaulted here because the unique_ptr needs the full ParticleBody type to delete it.
RigidBody::~RigidBody() = default;

void RigidBody::setGravityScale(float scale) {
    def_.gravityScale = scale;
    if (body_) body_->SetGravityScale(scale);
    if (particle_) particle_->setGravityScale(scale);
}

void RigidBody::addImpulse(Vec2 impulse) {
    // The true wakes a sleeping body, which would otherwise ignore the impulse.
    if (body_) body_->ApplyLinearImpulseToCenter(b2Vec2(impulse.x, impulse.y), true);
    if (particle_) particle_->addImpulse(b2Vec2(impulse.x, impulse.y));
}

Vec2 RigidBody::velocity() const {
    b2Vec2 v(0.0f, 0.0f);
    if (body_) v = body_->GetLinearVelocity();
    if (particle_) v = particle_->velocity();
    return {v.x, v.y};
}

void RigidBody::setVelocity(Vec2 velocity) {
    if (body_) body_->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
    if (particle_) particle_->setVelocity(b2Vec2(velocity.x, velocity.y));
}

float RigidBody::mass() const {
    if (body_) return body_->GetMass();
    return particle_ ? particle_->mass() : 0.0f;
}

}  // namespace engine
