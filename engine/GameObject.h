#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Behaviour.h"
#include "engine/Collider.h"
#include "engine/ObjectIndex.h"
#include "engine/RigidBody.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextRenderer.h"
#include "engine/Vec2.h"

class b2Body;

namespace engine {

class Scene;
struct ObjectDef;

/// An object of a scene: name, tag, active flag, transform, optional components and behaviours.
/// Only its scene creates and frees it.
class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    /// Unique within the engine run, never 0.
    int id() const { return id_; }
    const std::string& name() const { return name_; }
    const std::string& tag() const { return tag_; }
    Scene& scene() const { return *scene_; }
    /// The template this object was copied from, or null for an object placed by its scene.
    const ObjectDef* source() const { return source_; }

    bool activeSelf() const { return active_; }
    /// Active, living and, when it has a sprite, drawn: what a player can see (and press, for a button).
    bool shown() const;
    /// Inactive objects get no steps or notices and take part in no finds, physics or ray casts.
    /// Activating calls the behaviours' on-enable moment.
    void setActive(bool active);
    /// False once destroyed at once (or removed at the end of a frame).
    bool alive() const { return alive_; }
    /// Made while its scene's clock stood still after it had run (a paused level): pictures leave it out
    /// until the clock moves on, so that nothing new turns up on a paused screen.
    bool madeWhileStill() const;

    Vec3 position() const { return position_; }
    /// Sets the position directly; a physics body is carried along (and woken).
    void setPosition(Vec3 position);
    /// Rotation about z in degrees, counter-clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees);
    /// The object's local x axis in world space (unit length).
    Vec2 right() const;
    /// The object's local y axis in world space (unit length).
    Vec2 up() const;

    Collider* collider() { return collider_.get(); }
    RigidBody* body() { return body_.get(); }
    SpriteRenderer* sprite() { return sprite_.get(); }
    Animator* animator() { return animator_.get(); }
    AudioSource* audio() { return audio_.get(); }
    TextRenderer* text() { return text_.get(); }

    /// The first behaviour of class T or a subclass of T, or null.
    template <class T>
    T* behaviour() const {
        for (const auto& b : behaviours_)
            if (auto* typed = dynamic_cast<T*>(b.get())) return typed;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }

private:
    friend class Scene;
    friend class PhysicsWorld;
    friend class ObjectIndex;
    GameObject(Scene& scene, int id, const ObjectDef& def, const ObjectDef* source);
    // Makes a gone copy of the template `def` new again under a new id, as the constructor would have made
    // it: only for copies with nothing but a sprite and behaviours (the scene renews the behaviours).
    void renew(int id, const ObjectDef& def);

    Scene* scene_;
    int id_;
    std::string name_;
    std::string tag_;
    const ObjectDef* source_;
    bool active_;
    bool alive_ = true;
    bool started_ = false;
    bool awaitingRemoval_ = false;  // on the scene's list of objects that may go at the end of a frame, with its time
    bool hearsTriggers_ = false;    // one of its behaviours has its own onTriggerEnter
    bool recyclable_ = false;       // a copy its scene makes again once it has gone
    int createdFrame_ = 0;
    double createdTime_ = 0.0;       // the scene's clock (scaled seconds) when it was made
    ObjectIndex::Place indexPlace_;  // its groups in the scene's index
    Vec3 position_;
    float rotation_;
    std::unique_ptr<Collider> collider_;
    std::unique_ptr<RigidBody> body_;
    std::unique_ptr<SpriteRenderer> sprite_;
    std::unique_ptr<Animator> animator_;
    std::unique_ptr<AudioSource> audio_;
    std::unique_ptr<TextRenderer> text_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    b2Body* physicsBody_ = nullptr;  // owned by the scene's physics world
};

}  // namespace engine
