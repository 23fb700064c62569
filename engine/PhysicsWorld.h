#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Vec2.h"

class b2Fixture;
class b2World;

namespace engine {

class Collider;
class GameObject;
class ParticleBody;
class StaticGrid;

/// Two colliders in contact; a notice goes to both objects.
struct ContactPair {
    Collider* a = nullptr;
    Collider* b = nullptr;
};

/// The scene's Box2D world (world units are metres, gravity -9.81). Contact callbacks only queue; the scene
/// delivers the notices after the step, when bodies may be changed freely.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Gives the object a body (static when it has a collider but no rigid body) and its fixture, or a
    /// particle body of the engine's own for a particle. Objects with neither, or with an on-screen button
    /// collider only, stay out of the world.
    void add(GameObject& object);
    /// Frees the object's body; its contacts end without notices.
    void remove(GameObject& object);
    /// Takes the body out of the simulation (inactive or destroyed object) or puts it back.
    void setBodyEnabled(GameObject& object, bool enabled);
    /// Moves the body to the object's position and rotation and wakes it.
    void syncTransform(GameObject& object);
    /// Rebuilds or drops the collider's fixture after a change of its enabled or trigger flag.
    void refreshFixture(Collider& collider);

    /// One world step of `seconds` (particles step with it); afterwards objects with moving bodies follow
    /// them.
    void step(float seconds);
    /// Trigger contacts that began during the last step, in the order Box2D found them; valid until the
    /// next step.
    const std::vector<ContactPair>& triggerBegins() const;
    /// Every touching pair of enabled solid colliders after the last step; valid until the next call.
    const std::vector<ContactPair>& persistingCollisions();
    /// Calls `visit` with each enabled collider whose shape overlaps the circle (triggers included), until it
    /// returns false.
    void overlapCircle(Vec2 center, float radius, const std::function<bool(Collider&)>& visit) const;
    /// The same for the colliders of static bodies only, answered from a grid of them instead of Box2D's
    /// tree: each of them that overlapCircle would visit, and no other.
    void overlapCircleStatic(Vec2 center, float radius, const std::function<bool(Collider&)>& visit) const;
    /// Whether overlapCircle would visit this collider.
    bool overlapsCircle(const Collider& collider, Vec2 center, float radius) const;

    /// From now on adds up the processor time spent inside Box2D's world steps (benchmarks; off by default).
    void measureSteps() { measuring_ = true; }
    /// Processor seconds spent inside Box2D's world steps since measureSteps().
    double measuredStepSeconds() const { return measuredSeconds_; }

private:
    class Listener;
    // The fixture of an object with a static body, or null.
    static b2Fixture* staticFixture(GameObject& object);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Listener> listener_;
    std::vector<ContactPair> persisting_;  // kept to reuse its memory from tick to tick
    std::vector<GameObject*> particles_;   // objects with a particle body, in no particular order
    std::unique_ptr<StaticGrid> statics_;  // the fixtures of enabled static bodies
    bool measuring_ = false;
    double measuredSeconds_ = 0.0;
};

}  // namespace engine
