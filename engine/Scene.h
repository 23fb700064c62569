#pragma once

#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/BehaviourRegistry.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Lifecycle.h"
#include "engine/ObjectIndex.h"
#include "engine/PhysicsWorld.h"
#include "engine/RaycastHit.h"
#include "engine/Refs.h"

namespace engine {

class Engine;
struct SceneDef;

/// The objects of one loaded scene, in creation order, with their physics world. Only the engine makes
/// and discards scenes; a scene load replaces the whole scene.
class Scene {
public:
    Scene(Engine& engine, const SceneDef& def, int viewportWidth, int viewportHeight);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return *engine_; }
    Camera& camera() { return camera_; }
    const Camera& camera() const { return camera_; }

    /// Copies a template at a point, at depth 0, with the template's own rotation. The copy's on-creation
    /// (and on-enable) moments run before this returns. An empty template copies nothing (null).
    GameObject* instantiate(TemplateRef source, Vec2 at);
    /// Copies a template at a full position and rotation (degrees). The template outlives the scene (content
    /// does): its copies and the scene's spares of them are known by it.
    GameObject* instantiate(const ObjectDef& source, Vec3 at, float rotation);

    /// Destroys at once: the object takes part in nothing more; memory is freed at the end of the frame.
    void destroy(GameObject& object);
    /// Removes the object at the end of the current frame; until then it lives on as usual.
    void destroyAtEndOfFrame(GameObject& object);
    /// Removes the object once `seconds` of scaled time have passed (checked at the end of each frame).
    void destroyAfter(GameObject& object, float seconds);

    /// The earliest created active, living object with this name, or null.
    GameObject* find(const std::string& name) const;
    /// The earliest created active, living object with this tag, or null.
    GameObject* findWithTag(const std::string& tag) const;
    /// All active, living objects with this tag, in creation order.
    std::vector<GameObject*> findAllWithTag(const std::string& tag) const;
    /// Replaces `refs` with references to the same objects as findAllWithTag, reusing the list's memory
    /// (for steps that refresh such a list every frame).
    void refsWithTag(const std::string& tag, std::vector<ObjectRef>& refs) const;
    /// Like find, but also sees inactive objects (tools and the headless runner).
    GameObject* findIncludingInactive(const std::string& name) const;
    /// The living object a reference names, or null.
    GameObject* get(ObjectRef ref) const;
    /// A reference to the object (or an empty one for null).
    static ObjectRef ref(const GameObject* object) { return ObjectRef{object ? object->id() : 0}; }

    /// Every enabled collider of an active, living object that overlaps the circle (triggers and the
    /// caller's own collider included; on-screen buttons excluded). The list stays valid until the next query.
    std::span<Collider* const> overlapCircle(Vec2 center, float radius) const;
    /// Whether more than `count` of those colliders overlap the circle; stops looking once they do.
    bool overlapsMoreThan(Vec2 center, float radius, size_t count) const;
    /// Whether one of those colliders, other than `except`, is a solid one of a static body (a tile):
    /// answered from a grid of the static bodies, without a query of the whole physics world.
    bool overlapsStaticSolid(Vec2 center, float radius, const Collider* except) const;
    /// Whether this collider is one of those that overlapCircle finds.
    bool overlaps(const Collider& collider, Vec2 center, float radius) const;
    /// The enabled collider under the point that is drawn on top (ties: the earliest created), on-screen
    /// buttons included.
    RaycastHit raycastPoint(Vec2 point) const;

    /// All objects still held (destroyed ones included until the end of the frame), in creation order.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    /// Scaled seconds since the scene started.
    double time() const { return time_; }
    /// Whether the scene has run a whole frame: its objects' first start and frame steps have built it.
    /// A loaded scene is drawn from then on, never as it was loaded.
    bool ranAFrame() const { return ranAFrame_; }

    // Called by the engine, in frame order.
    void physicsTick(float seconds);
    void runStarts();
    void runUpdates(int frame);
    void tellLifecycle(Lifecycle event, int frame);
    void animate(float seconds);
    void endOfFrame(float scaledSeconds);

    /// Lets the object's physics body follow a change of its transform or active flag.
    void syncBody(GameObject& object);
    void setBodyEnabled(GameObject& object, bool enabled) { physics_.setBodyEnabled(object, enabled); }
    PhysicsWorld& physics() { return physics_; }

private:
    // What the copies of one template share, found at its first copy. Copies of a template with nothing
    // but a sprite and behaviours (the dust puffs, the bursts' particles) are made again in the memory of
    // those that have gone: a new object in every other way (a new id, last in the creation order, its
    // behaviours new), without the allocations and lookups of making one.
    struct Copies {
        Moments moments;
        ObjectIndex::Place place;  // the copies' groups in the index
        bool recyclable = false;
        std::vector<BehaviourRegistry::Renewal> renewals;  // each behaviour's, when recyclable
        std::vector<std::unique_ptr<GameObject>> spares;   // gone copies, to be made again
    };

    GameObject& create(const ObjectDef& def, const ObjectDef* source, Vec3 position, float rotation);
    // A new object of the scene, or a spare copy of the template made new again.
    std::unique_ptr<GameObject> make(const ObjectDef& def, const ObjectDef* source, Copies* copies, Moments& moments);
    Copies& copiesOf(const ObjectDef& source);
    void applyFields(GameObject& object, const ObjectDef& def);
    static void awaken(GameObject& object);
    // Puts the object on the list that endOfFrame checks, to go at the end of the frame that reaches `at`
    // (scene time) or sooner.
    void awaitRemoval(GameObject& object, double at);
    // Calls `act` on every behaviour of the objects in `list` that take part in frame `frame`'s steps.
    template <class List, class Act>
    void eachStepped(const List& list, int frame, Act act);
    void deliver(const ContactPair& pair, bool trigger);
    bool takesPart(const GameObject& object) const { return object.alive_ && object.active_; }

    Engine* engine_;
    std::string name_;
    Camera camera_;
    PhysicsWorld physics_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::unordered_map<int, GameObject*> byId_;
    ObjectIndex index_;
    // The objects that each pass visits, in creation order: most objects (tiles, dust) sit out most passes.
    std::vector<GameObject*> unstarted_;
    std::vector<GameObject*> physicsSteppers_;  // with a behaviour that has a physics step
    std::vector<GameObject*> frameSteppers_;    // with a behaviour that has a frame step
    std::vector<GameObject*> animated_;
    struct Removal {
        double at;  // scene time
        GameObject* object;
        static bool later(const Removal& a, const Removal& b) { return a.at > b.at; }
    };
    // The objects destroyed, or to be removed at the end of a frame or later: a heap, the soonest on top.
    std::vector<Removal> awaitingRemoval_;
    std::unordered_map<const ObjectDef*, Copies> copies_;  // by template
    mutable std::vector<Collider*> overlaps_;              // the last overlap query's result, kept to reuse its memory
    double time_ = 0.0;
    bool ranAFrame_ = false;
};

}  // namespace engine
