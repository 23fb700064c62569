#include "engine/ParticleBody.h"

#include <box2d/b2_common.h>
#include <box2d/b2_polygon_shape.h>

namespace engine {

ParticleBody::ParticleBody(const BodyDef& def, b2Vec2 position, float angle)
    : density_(def.density),
      gravityScale_(def.gravityScale),
      linearDamping_(def.linearDamping),
      fixedRotation_(def.fixedRotation),
      localCenter_(0.0f, 0.0f),
      c_(position),
      a_(angle) {
    xf_.p = position;
    xf_.q.Set(angle);
}

void ParticleBody::setCollider(const ColliderDef* box) {
    // Destroying a fixture resets the mass; making one does when it has a density.
    if (hasBox_) resetMass(nullptr);
    hasBox_ = box != nullptr;
    if (box && density_ > 0.0f) resetMass(box);
}

void ParticleBody::resetMass(const ColliderDef* box) {
    mass_ = 0.0f;
    invMass_ = 0.0f;
    b2Vec2 localCenter(0.0f, 0.0f);
    if (box) {
        b2PolygonShape shape;
        shape.SetAsBox(box->size.x * 0.5f, box->size.y * 0.5f, b2Vec2(box->offset.x, box->offset.y), 0.0f);
        b2MassData data;
        shape.ComputeMass(&data, density_);
        mass_ += data.mass;
        localCenter += data.mass * data.center;
    }
    if (mass_ > 0.0f) {
        invMass_ = 1.0f / mass_;
        localCenter *= invMass_;
    }
    // The inertia only turns a body under torque, which nothing applies.
    const b2Vec2 oldCenter = c_;
    localCenter_ = localCenter;
    c_ = b2Mul(xf_, localCenter_);
    v_ += b2Cross(0.0f, c_ - oldCenter);
}

void ParticleBody::step(float h, b2Vec2 gravity) {
    if (h <= 0.0f) return;  // Box2D solves nothing in an empty step
    // Velocity: gravity (no force besides), then damping.
    v_ += h * invMass_ * (gravityScale_ * mass_ * gravity + b2Vec2(0.0f, 0.0f));
    v_ *= 1.0f / (1.0f + h * linearDamping_);
    // Position, with the clamp on one step's translation (the one on rotation never bites at rest).
    const b2Vec2 translation = h * v_;
    if (b2Dot(translation, translation) > b2_maxTranslationSquared) v_ *= b2_maxTranslation / translation.Length();
    c_ += h * v_;
    a_ += h * 0.0f;  // its angular velocity: 0, but Box2D adds it (an angle of -0 becomes 0)
    xf_.q.Set(a_);
    xf_.p = c_ - b2Mul(xf_.q, localCenter_);
}

void ParticleBody::setTransform(b2Vec2 position, float angle) {
    xf_.q.Set(angle);
    xf_.p = position;
    c_ = b2Mul(xf_, localCenter_);
    a_ = angle;
}

}  // namespace engine
