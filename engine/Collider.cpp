/*
 * Passes enabled and trigger changes on to the physics fixture and does the box geometry in the
 * owner's rotated axes. With no world or fixture attached, the setters still record the flag in
 * def_.
 */
#include "engine/Collider.h"

#include <box2d/box2d.h>

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/PhysicsWorld.h"

namespace engine {

void Collider::setEnabled(bool enabled) {
    if (enabled == def_.enabled) return;
    def_.enabled = enabled;
    // def_ is changed first because the world is handed just this collider to read from.
    if (world_) world_->refreshFixture(*this);
}

void Collider::setTrigger(bool trigger) {
    if (trigger == def_.trigger) return;
    def_.trigger = trigger;
    if (!fixture_) return;
    fixture_->SetSensor(trigger);
    if (!alwaysTrigger_) return;
    // Solid for the first time: the touches left untracked until now must be found.
    alwaysTrigger_ = false;
    fixture_->Refilter();
}

Vec2 Collider::worldCenter() const {
    const Vec2 r = owner_->right();
    const Vec2 u = owner_->up();
    const Vec3 p = owner_->position();
    return {p.x + r.x * def_.offset.x + u.x * def_.offset.y, p.y + r.y * def_.offset.x + u.y * def_.offset.y};
}

bool Collider::containsPoint(Vec2 point) const {
    const Vec2 d = point - worldCenter();
    const Vec2 r = owner_->right();
    const Vec2 u = owner_->up();
    // Projecting onto the box's own axes reduces a rotated box to two half-size comparisons.
    const float along = d.x * r.x + d.y * r.y;
    const float across = d.x * u.x + d.y * u.y;
    return std::fabs(along) <= def_.size.x * 0.5f && std::fabs(across) <= def_.size.y * 0.5f;
}

}  // namespace engine
