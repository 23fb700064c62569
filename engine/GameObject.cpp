/*
 * Builds a scene object from its definition, makes a gone copy new again, and passes changes of
 * the active flag and transform on to the scene. The object holds its own position and rotation;
 * the scene then brings a physics body into line with them.
 */
#include "engine/GameObject.h"

#include <cmath>
#include <numbers>

#include "engine/ObjectDef.h"
#include "engine/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, int id, const ObjectDef& def, const ObjectDef* source)
    : scene_(&scene),
      id_(id),
      name_(def.name),
      tag_(def.tag),
      source_(source),
      active_(def.active),
      position_(def.position),
      rotation_(def.rotation) {
    if (def.collider) collider_ = std::make_unique<Collider>(*this, *def.collider);
    if (def.body) body_ = std::make_unique<RigidBody>(*this, *def.body);
    if (def.sprite) sprite_ = std::make_unique<SpriteRenderer>(*def.sprite);
    if (def.text) text_ = std::make_unique<TextRenderer>(*def.text);
    if (def.audioSource) audio_ = std::make_unique<AudioSource>(*this);
}

// Name, tag, source and the other components stay as they were, so `def` must be the template the
// object was built from; sprite_ already exists then and is overwritten in place.
void GameObject::renew(int id, const ObjectDef& def) {
    id_ = id;
    active_ = def.active;
    alive_ = true;
    started_ = false;
    awaitingRemoval_ = false;
    position_ = def.position;
    rotation_ = def.rotation;
    if (def.sprite) *sprite_ = SpriteRenderer(*def.sprite);
}

GameObject::~GameObject() = default;

void GameObject::setActive(bool active) {
    if (active == active_ || !alive_) return;
    active_ = active;
    scene_->setBodyEnabled(*this, active);
    if (!active) return;
    for (auto& b : behaviours_) {
        // An onEnable may switch this object off or destroy it, so both flags are read again
        // before each behaviour.
        if (!alive_ || !active_) return;
        b->onEnable();
    }
}

// Time 0 is excluded, so objects made before the clock first moved do not count.
bool GameObject::madeWhileStill() const { return createdTime_ > 0.0 && createdTime_ == scene_->time(); }

bool GameObject::shown() const { return alive_ && active_ && (!sprite_ || sprite_->visible()); }

void GameObject::setPosition(Vec3 position) {
    position_ = position;
    if (physicsBody_ || body_) scene_->syncBody(*this);  // dust and other bodiless objects have nothing to move
}

void GameObject::setRotation(float degrees) {
    rotation_ = degrees;
    if (physicsBody_ || body_) scene_->syncBody(*this);
}

// At 90 degrees right() is about (0, 1) and up() about (-1, 0).
Vec2 GameObject::right() const {
    const float r = rotation_ * std::numbers::pi_v<float> / 180.0f;
    return {std::cos(r), std::sin(r)};
}

Vec2 GameObject::up() const {
    const float r = rotation_ * std::numbers::pi_v<float> / 180.0f;
    return {-std::sin(r), std::cos(r)};
}

}  // namespace engine
