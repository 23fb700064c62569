/*
 * Owns a scene's objects and takes them from creation through starts, physics ticks, updates and
 * removal. create builds or renews an object and enters it in the id map, the index, the physics
 * world and the step lists; applyFields and awaken follow, in that order. The step lists hold
 * plain pointers, so an object destroyed mid-frame is only marked and stays in memory until
 * endOfFrame, which unlinks it everywhere before it is freed or kept as a spare. Callbacks may
 * therefore destroy objects while a list is walked, and the loops recheck whether an object still
 * takes part.
 */
#include "engine/Scene.h"

#include <algorithm>
#include <atomic>
#include <cassert>

#include "engine/BehaviourRegistry.h"
#include "engine/Content.h"
#include "engine/Engine.h"
#include "engine/FieldApplier.h"
#include "engine/SceneDef.h"

namespace engine {

namespace {

// Ids stay unique across scenes (and across engines on other threads), so stale references never alias a new object.
std::atomic<int> nextObjectId{1};

// An object without a sprite ranks at the lowest possible layer, so it loses to any sprite placed
// higher when raycastPoint compares them.
int drawLayer(GameObject& object) { return object.sprite() ? object.sprite()->layer() : INT32_MIN; }
int drawOrder(GameObject& object) { return object.sprite() ? object.sprite()->order() : INT32_MIN; }

}  // namespace

Scene::Scene(Engine& engine, const SceneDef& def, int viewportWidth, int viewportHeight)
    : engine_(&engine), name_(def.name), camera_(def.camera, viewportWidth, viewportHeight) {
    // Create every object first, so that references between scene objects resolve, then wake them in order.
    std::vector<GameObject*> created;
    for (const SceneObjectDef& object : def.objects)
        created.push_back(&create(object.def, object.source, object.def.position, object.def.rotation));
    // created runs parallel to def.objects, so index i pairs each object with the definition it
    // came from.
    for (size_t i = 0; i < created.size(); ++i) applyFields(*created[i], def.objects[i].def);
    for (GameObject* object : created) awaken(*object);
}

Scene::~Scene() = default;

// Makes the object and registers it, but sets no behaviour fields and calls no behaviour hooks:
// the callers do that afterwards, so that the hooks find an object that is already registered.
GameObject& Scene::create(const ObjectDef& def, const ObjectDef* source, Vec3 position, float rotation) {
    // A scene's own objects are made from the scene's definition, which only a copy's template shares.
    Copies* copies = source == &def ? &copiesOf(def) : nullptr;
    Moments moments;
    std::unique_ptr<GameObject> object = make(def, source, copies, moments);
    object->position_ = position;
    object->rotation_ = rotation;
    // eachStepped compares this with the current frame to hold back updates until the frame after
    // creation.
    object->createdFrame_ = engine_->frame();
    object->createdTime_ = time_;
    object->hearsTriggers_ = moments.triggerEnter;
    physics_.add(*object);
    // Taken before the unique_ptr is moved into objects_; the object itself does not move, so this
    // reference and the pointers in the lists stay valid.
    GameObject& ref = *object;
    byId_.emplace(ref.id_, &ref);
    // Copies of a template share its name and tag, so their place in the index is looked up once
    // in copiesOf and reused.
    if (copies) index_.add(ref, copies->place);
    else index_.add(ref);
    unstarted_.push_back(&ref);
    if (moments.fixedUpdate) physicsSteppers_.push_back(&ref);
    if (moments.update) frameSteppers_.push_back(&ref);
    if (ref.animator_) animated_.push_back(&ref);
    objects_.push_back(std::move(object));
    return ref;
}

// Gives an object that is not yet registered, and fills moments with the union of the steps its
// behaviours have. A spare of the same template is reused when there is one; otherwise object,
// animator and behaviours are built anew.
std::unique_ptr<GameObject> Scene::make(const ObjectDef& def, const ObjectDef* source, Copies* copies,
                                        Moments& moments) {
    if (copies && !copies->spares.empty()) {
        std::unique_ptr<GameObject> object = std::move(copies->spares.back());
        copies->spares.pop_back();
        // The fresh id makes references to the object's former life resolve to nothing, and keeps
        // ids growing in creation order, which endOfFrame relies on.
        object->renew(nextObjectId++, def);
        for (size_t i = 0; i < object->behaviours_.size(); ++i) {
            Behaviour& behaviour = *object->behaviours_[i];
            // The class name is taken out before the renewal and put back after it, and the owner
            // is set again, so neither depends on what the renewal leaves behind. renewals[i]
            // belongs to behaviour i, as copiesOf fills the list in definition order.
            std::string className = std::move(behaviour.className_);
            copies->renewals[i](behaviour);
            behaviour.owner_ = object.get();
            behaviour.className_ = std::move(className);
        }
        moments = copies->moments;
        return object;
    }
    auto object = std::unique_ptr<GameObject>(new GameObject(*this, nextObjectId++, def, source));
    if (def.animator)
        object->animator_ = std::make_unique<Animator>(engine_->content().findAnimation(def.animator->set));
    if (object->animator_)
        for (const auto& [name, value] : def.animator->parameters) object->animator_->setInteger(name, value);
    moments = Moments{false, false, false};
    for (const BehaviourDef& b : def.behaviours) {
        auto behaviour = engine_->registry().create(b.className);
        assert(behaviour && "content validation lets no unknown class through");
        if (!behaviour) continue;
        behaviour->owner_ = object.get();
        behaviour->className_ = b.className;
        object->behaviours_.push_back(std::move(behaviour));
        // For a template's copies the union was already worked out by copiesOf, so the registry is
        // asked only for the scene's own objects.
        if (copies) continue;
        const Moments own = engine_->registry().moments(b.className);
        moments.fixedUpdate |= own.fixedUpdate;
        moments.update |= own.update;
        moments.triggerEnter |= own.triggerEnter;
    }
    if (copies) moments = copies->moments;
    object->recyclable_ = copies && copies->recyclable;
    return object;
}

// Gives the record shared by all copies of one template, keyed by the definition's address, and
// fills it on the first request only. An early return leaves recyclable unset, so such copies are
// built anew each time.
Scene::Copies& Scene::copiesOf(const ObjectDef& source) {
    const auto [it, made] = copies_.try_emplace(&source);
    Copies& copies = it->second;
    if (!made) return copies;
    const BehaviourRegistry& registry = engine_->registry();
    copies.place = index_.place(source.name, source.tag);
    copies.moments = Moments{false, false, false};
    for (const BehaviourDef& b : source.behaviours) {
        const Moments own = registry.moments(b.className);
        copies.moments.fixedUpdate |= own.fixedUpdate;
        copies.moments.update |= own.update;
        copies.moments.triggerEnter |= own.triggerEnter;
    }
    // Made again only when nothing but the sprite and the behaviours is to be set anew.
    if (source.collider || source.body || source.animator || source.text || source.audioSource) return copies;
    for (const BehaviourDef& b : source.behaviours) {
        const BehaviourRegistry::Renewal renewal = registry.renewal(b.className);
        if (!renewal) {
            // One behaviour class without a renewal rules out reuse for the whole template, so the
            // renewals gathered so far are dropped.
            copies.renewals.clear();
            return copies;
        }
        copies.renewals.push_back(renewal);
    }
    copies.recyclable = true;
    return copies;
}

// Sets each behaviour's fields from the definition at the same index. Object names resolve through
// findIncludingInactive, so a field can refer to an object that is still switched off.
void Scene::applyFields(GameObject& object, const ObjectDef& def) {
    auto resolve = [this](const std::string& name) { return ref(findIncludingInactive(name)); };
    for (size_t i = 0; i < def.behaviours.size() && i < object.behaviours_.size(); ++i) {
        FieldApplier applier(def.behaviours[i].fields, engine_->content(), resolve);
        object.behaviours_[i]->fields(applier);
    }
}

// Calls onCreate on every behaviour, even of an inactive object, and then onEnable only if it is
// active. The flags are tested before each call because a hook may destroy or deactivate its own
// object.
void Scene::awaken(GameObject& object) {
    for (auto& b : object.behaviours_) {
        if (!object.alive_) return;
        b->onCreate();
    }
    if (!object.active_) return;
    for (auto& b : object.behaviours_) {
        if (!object.alive_ || !object.active_) return;
        b->onEnable();
    }
}

GameObject* Scene::instantiate(TemplateRef source, Vec2 at) {
    if (!source) return nullptr;
    return instantiate(*source.def, Vec3{at.x, at.y, 0.0f}, source.def->rotation);
}

// The pointer is returned even if a hook destroyed the object while it woke; it stays readable
// until endOfFrame removes it.
GameObject* Scene::instantiate(const ObjectDef& source, Vec3 at, float rotation) {
    GameObject& object = create(source, &source, at, rotation);
    applyFields(object, source);
    awaken(object);
    return &object;
}

// Takes effect at once for lookups and physics, while the memory is released or recycled in
// endOfFrame. A second call does nothing.
void Scene::destroy(GameObject& object) {
    if (!object.alive_) return;
    object.alive_ = false;
    physics_.setBodyEnabled(object, false);
    awaitRemoval(object, time_);
}

// Unlike destroy, this leaves the object alive and taking part until endOfFrame.
void Scene::destroyAtEndOfFrame(GameObject& object) { awaitRemoval(object, time_); }

// Counted in scene time: asked at 10.0 with 0.5 seconds, the object is due at 10.5, and with
// frames of 0.2 it goes at the end of the third, when time_ is about 10.6.
void Scene::destroyAfter(GameObject& object, float seconds) {
    awaitRemoval(object, time_ + static_cast<double>(seconds));
}

// Keeps at most one entry per object in a heap with the soonest time in front. endOfFrame needs
// that: an object listed twice would be counted among the dead twice. A later time than the one
// already set is ignored.
void Scene::awaitRemoval(GameObject& object, double at) {
    if (!object.awaitingRemoval_) {
        object.awaitingRemoval_ = true;
        awaitingRemoval_.push_back({at, &object});
        std::push_heap(awaitingRemoval_.begin(), awaitingRemoval_.end(), Removal::later);
        return;
    }
    // Sooner than asked before (seldom: a shot that hits before its time is up).
    for (Removal& removal : awaitingRemoval_) {
        if (removal.object != &object) continue;
        if (at < removal.at) {
            removal.at = at;
            // Changing a time in the middle breaks the heap order, so the heap is built again.
            std::make_heap(awaitingRemoval_.begin(), awaitingRemoval_.end(), Removal::later);
        }
        return;
    }
}

GameObject* Scene::find(const std::string& name) const {
    for (GameObject* o : index_.named(name))
        if (takesPart(*o)) return o;
    return nullptr;
}

GameObject* Scene::findWithTag(const std::string& tag) const {
    for (GameObject* o : index_.tagged(tag))
        if (takesPart(*o)) return o;
    return nullptr;
}

std::vector<GameObject*> Scene::findAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> found;
    for (GameObject* o : index_.tagged(tag))
        if (takesPart(*o)) found.push_back(o);
    return found;
}

// Refills the caller's vector, so a caller that keeps it between calls avoids a new allocation.
void Scene::refsWithTag(const std::string& tag, std::vector<ObjectRef>& refs) const {
    refs.clear();
    for (GameObject* o : index_.tagged(tag))
        if (takesPart(*o)) refs.push_back(ref(o));
}

// Tests only alive_, where find also demands that the object takes part.
GameObject* Scene::findIncludingInactive(const std::string& name) const {
    for (GameObject* o : index_.named(name))
        if (o->alive_) return o;
    return nullptr;
}

// A destroyed object stays in byId_ until endOfFrame, so alive_ has to be tested as well.
GameObject* Scene::get(ObjectRef ref) const {
    const auto it = byId_.find(ref.id);
    return it != byId_.end() && it->second->alive_ ? it->second : nullptr;
}

// The span looks into overlaps_, which the next call refills: use or copy the result before asking
// again.
std::span<Collider* const> Scene::overlapCircle(Vec2 center, float radius) const {
    overlaps_.clear();
    physics_.overlapCircle(center, radius, [this](Collider& c) {
        if (takesPart(c.gameObject())) overlaps_.push_back(&c);
        return true;
    });
    return overlaps_;
}

// Counts colliders, not objects, and stops as soon as the answer is known: with count 2, the third
// hit makes found 3, the callback returns false and the result is true.
bool Scene::overlapsMoreThan(Vec2 center, float radius, size_t count) const {
    size_t found = 0;
    physics_.overlapCircle(center, radius, [&](Collider& c) {
        if (takesPart(c.gameObject())) ++found;
        return found <= count;
    });
    return found > count;
}

bool Scene::overlapsStaticSolid(Vec2 center, float radius, const Collider* except) const {
    bool found = false;
    physics_.overlapCircleStatic(center, radius, [&](Collider& c) {
        // found is overwritten for each collider, so the search must stop at the first match or a
        // later miss would erase it.
        found = &c != except && !c.isTrigger() && takesPart(c.gameObject());
        return !found;
    });
    return found;
}

bool Scene::overlaps(const Collider& collider, Vec2 center, float radius) const {
    return takesPart(collider.gameObject()) && physics_.overlapsCircle(collider, center, radius);
}

// Picks the topmost object under the point: the higher layer wins, then the higher order, so layer
// 2 order 0 beats layer 1 order 9. On a full tie the earlier object in objects_ stays, since both
// comparisons are strict.
RaycastHit Scene::raycastPoint(Vec2 point) const {
    GameObject* best = nullptr;
    for (const auto& o : objects_) {
        Collider* c = o->collider();
        if (!takesPart(*o) || !c || !c->enabled() || !c->containsPoint(point)) continue;
        if (!best || drawLayer(*o) > drawLayer(*best) ||
            (drawLayer(*o) == drawLayer(*best) && drawOrder(*o) > drawOrder(*best)))
            best = o.get();
    }
    if (!best) return {};
    return {best->collider(), ref(best)};
}

void Scene::syncBody(GameObject& object) { physics_.syncTransform(object); }

void Scene::physicsTick(float seconds) {
    // The count is fixed beforehand, so objects created by a fixedUpdate wait for the next tick;
    // indexing keeps the loop valid when the vector grows.
    const size_t count = physicsSteppers_.size();
    for (size_t i = 0; i < count; ++i) {
        GameObject& o = *physicsSteppers_[i];
        if (!o.started_) continue;
        for (auto& b : o.behaviours_) {
            if (!takesPart(o)) break;
            b->fixedUpdate();
        }
    }
    // Contacts are read after the step that produces them: first the new trigger overlaps, then
    // the lasting collisions.
    physics_.step(seconds);
    for (const ContactPair& pair : physics_.triggerBegins()) deliver(pair, true);
    for (const ContactPair& pair : physics_.persistingCollisions()) deliver(pair, false);
}

// Tells both sides of a contact, a before b. Both objects are tested before each call, so if a
// handler of a destroys either one, b hears nothing.
void Scene::deliver(const ContactPair& pair, bool trigger) {
    auto notify = [trigger, this](Collider& self, Collider& other) {
        GameObject& o = self.gameObject();
        for (auto& b : o.behaviours_) {
            if (!takesPart(o) || !takesPart(other.gameObject())) return;
            if (trigger) b->onTriggerEnter(other);
            else b->onCollisionStay(other);
        }
    };
    notify(*pair.a, *pair.b);
    notify(*pair.b, *pair.a);
}

void Scene::runStarts() {
    // Objects created by a start step get theirs in the same pass.
    for (size_t i = 0; i < unstarted_.size(); ++i) {
        GameObject& o = *unstarted_[i];
        // An object that does not take part yet stays in unstarted_ and is tried again in a later
        // pass.
        if (o.started_ || !takesPart(o)) continue;
        // Set before the calls, so a start step that leads back here does not start the object
        // twice.
        o.started_ = true;
        for (size_t k = 0; k < o.behaviours_.size() && takesPart(o); ++k) o.behaviours_[k]->start();
    }
    std::erase_if(unstarted_, [](const GameObject* o) { return o->started_; });
}

template <class List, class Act>
void Scene::eachStepped(const List& list, int frame, Act act) {
    // Objects created meanwhile wait for the next frame: only those held now are visited.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        GameObject& o = *list[i];
        // An object created in frame 7 gets its first step in frame 8, even if it was started in
        // frame 7.
        if (!o.started_ || o.createdFrame_ >= frame) continue;
        for (size_t k = 0; k < o.behaviours_.size() && takesPart(o); ++k) act(*o.behaviours_[k]);
    }
}

void Scene::runUpdates(int frame) {
    eachStepped(frameSteppers_, frame, [](Behaviour& b) { b.update(); });
}

void Scene::tellLifecycle(Lifecycle event, int frame) {
    // Every object hears it, whether or not it has a frame step of its own.
    eachStepped(objects_, frame, [event](Behaviour& b) { b.onLifecycle(event); });
}

void Scene::animate(float seconds) {
    for (GameObject* o : animated_)
        if (takesPart(*o)) o->animator_->advance(seconds, o->sprite_.get());
}

// Advances scene time and then removes whatever is due. The dead leave the index, physics, id map
// and step lists first, while they are still readable, and only then leave objects_.
void Scene::endOfFrame(float scaledSeconds) {
    time_ += static_cast<double>(scaledSeconds);
    ranAFrame_ = true;
    // Only objects that were destroyed or given a time to go can go, once their time has come: the list
    // keeps the soonest first, so only those whose time has come are looked at.
    std::vector<GameObject*> dead;
    while (!awaitingRemoval_.empty() && awaitingRemoval_.front().at <= time_) {
        std::pop_heap(awaitingRemoval_.begin(), awaitingRemoval_.end(), Removal::later);
        GameObject* object = awaitingRemoval_.back().object;
        awaitingRemoval_.pop_back();
        // Objects removed by time or at the end of the frame are still alive here; the list
        // clean-up below goes by this flag.
        object->alive_ = false;
        dead.push_back(object);
    }
    if (dead.empty()) return;
    // Ids grow with creation, so this puts the dead in creation order, the order they are removed in.
    std::sort(dead.begin(), dead.end(), [](const GameObject* a, const GameObject* b) { return a->id_ < b->id_; });
    index_.removeDead(dead);
    for (GameObject* o : dead) {
        physics_.remove(*o);
        byId_.erase(o->id_);
    }
    auto isDead = [](const GameObject* o) { return !o->alive_; };
    for (auto* list : {&unstarted_, &physicsSteppers_, &frameSteppers_, &animated_}) std::erase_if(*list, isDead);
    // objects_ holds every one of the dead, in the same order: one pass that compares addresses (without
    // reading the objects) finds them all.
    auto kept = std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == dead.front(); });
    auto next = dead.begin();
    // Survivors slide down over the gaps: with ids 1 to 5 and 2 and 4 dead, kept starts at 2's
    // slot, 3 and 5 move down and the last two slots are erased. The pass works only because dead
    // and objects_ are in the same order.
    for (auto it = kept; it != objects_.end(); ++it) {
        if (next == dead.end() || it->get() != *next) {
            *kept++ = std::move(*it);
            continue;
        }
        ++next;
        // recyclable_ is set only on copies with a record in copies_, so the lookup finds one.
        // Other dead objects are freed when their slot is overwritten or erased.
        if ((*it)->recyclable_) copies_.find((*it)->source_)->second.spares.push_back(std::move(*it));
    }
    objects_.erase(kept, objects_.end());
}

}  // namespace engine
