#include "engine/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <ctime>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/ParticleBody.h"
#include "engine/StaticGrid.h"

namespace engine {

namespace {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;
// How close to a shape's edge an overlap query leaves the answer to Box2D's exact test: far above its
// rounding.
constexpr float kMargin = 1e-3f;

Collider* colliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider*>(fixture->GetUserData().pointer); }

GameObject* objectOf(b2Body* body) { return reinterpret_cast<GameObject*>(body->GetUserData().pointer); }

b2BodyType toBox2D(BodyType type) {
    switch (type) {
        case BodyType::Static: return b2_staticBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Dynamic: return b2_dynamicBody;
        case BodyType::Particle: break;  // never made a Box2D body
    }
    return b2_staticBody;
}

}  // namespace

// Collects the touches that begin between a trigger and another collider, and keeps Box2D from tracking
// the touches of a collider that was always a trigger when neither object has a behaviour to hear them
// (rain falling past the tiles, for one): Box2D would test each such pair for overlap at every step for
// nothing. A trigger's contacts take no part in solving, so the bodies move exactly as before. A collider
// that is a trigger only for a while (the hero jumping up through a ledge) keeps all its contacts, ready
// for when it is solid again.
class PhysicsWorld::Listener final : public b2ContactListener, public b2ContactFilter {
public:
    void BeginContact(b2Contact* contact) override {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        if (a->IsSensor() || b->IsSensor()) begins.push_back({colliderOf(a), colliderOf(b)});
    }
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (!b2ContactFilter::ShouldCollide(a, b)) return false;
        if (!colliderOf(a)->alwaysTrigger_ && !colliderOf(b)->alwaysTrigger_) return true;
        return objectOf(a->GetBody())->hearsTriggers_ || objectOf(b->GetBody())->hearsTriggers_;
    }
    std::vector<ContactPair> begins;
};

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))),
      listener_(std::make_unique<Listener>()),
      statics_(std::make_unique<StaticGrid>()) {
    world_->SetContactListener(listener_.get());
    world_->SetContactFilter(listener_.get());
    // Bodies moved by position must keep their contacts fresh; a sleeping body would stop reporting them.
    world_->SetAllowSleeping(false);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::add(GameObject& object) {
    Collider* collider = object.collider();
    RigidBody* rigid = object.body();
    if (collider && collider->uiOnly()) collider = nullptr;
    if (!collider && !rigid) return;

    if (rigid && rigid->def_.type == BodyType::Particle) {
        rigid->particle_ = std::make_unique<ParticleBody>(rigid->def_, b2Vec2(object.position_.x, object.position_.y),
                                                          object.rotation_ * kDegreesToRadians);
        rigid->particle_->enabled = object.active_;
        particles_.push_back(&object);
        if (collider) {
            collider->world_ = this;
            refreshFixture(*collider);
        }
        return;
    }

    b2BodyDef def;
    def.type = rigid ? toBox2D(rigid->def_.type) : b2_staticBody;
    def.position.Set(object.position_.x, object.position_.y);
    def.angle = object.rotation_ * kDegreesToRadians;
    def.gravityScale = rigid ? rigid->def_.gravityScale : 1.0f;
    def.linearDamping = rigid ? rigid->def_.linearDamping : 0.0f;
    def.fixedRotation = rigid ? rigid->def_.fixedRotation : true;
    def.bullet = rigid && rigid->def_.bullet;
    def.enabled = object.active_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&object);
    b2Body* body = world_->CreateBody(&def);
    object.physicsBody_ = body;
    if (rigid) rigid->body_ = body;
    if (collider) {
        collider->world_ = this;
        refreshFixture(*collider);
    }
}

void PhysicsWorld::remove(GameObject& object) {
    if (RigidBody* rigid = object.body(); rigid && rigid->particle_) {
        rigid->particle_.reset();
        const auto it = std::find(particles_.begin(), particles_.end(), &object);
        *it = particles_.back();
        particles_.pop_back();
        return;
    }
    if (!object.physicsBody_) return;
    if (Collider* collider = object.collider()) {
        if (collider->fixture_) statics_->remove(*collider->fixture_);
        collider->fixture_ = nullptr;
    }
    if (RigidBody* rigid = object.body()) rigid->body_ = nullptr;
    world_->DestroyBody(object.physicsBody_);
    object.physicsBody_ = nullptr;
}

void PhysicsWorld::setBodyEnabled(GameObject& object, bool enabled) {
    if (b2Body* body = object.physicsBody_; body && body->IsEnabled() != enabled) {
        body->SetEnabled(enabled);  // its proxies go, or are made anew
        if (b2Fixture* fixture = staticFixture(object)) {
            if (enabled) statics_->add(*fixture);
            else statics_->remove(*fixture);
        }
    }
    if (RigidBody* rigid = object.body(); rigid && rigid->particle_) rigid->particle_->enabled = enabled;
}

void PhysicsWorld::syncTransform(GameObject& object) {
    if (RigidBody* rigid = object.body(); rigid && rigid->particle_) {
        rigid->particle_->setTransform(b2Vec2(object.position_.x, object.position_.y),
                                       object.rotation_ * kDegreesToRadians);
        return;
    }
    b2Body* body = object.physicsBody_;
    if (!body) return;
    body->SetTransform(b2Vec2(object.position_.x, object.position_.y), object.rotation_ * kDegreesToRadians);
    body->SetAwake(true);
    if (b2Fixture* fixture = staticFixture(object); fixture && body->IsEnabled()) statics_->moved(*fixture);
}

b2Fixture* PhysicsWorld::staticFixture(GameObject& object) {
    Collider* collider = object.collider();
    if (!collider || !collider->fixture_ || !object.physicsBody_) return nullptr;
    return object.physicsBody_->GetType() == b2_staticBody ? collider->fixture_ : nullptr;
}

void PhysicsWorld::refreshFixture(Collider& collider) {
    if (RigidBody* rigid = collider.owner_->body(); rigid && rigid->particle_) {
        rigid->particle_->setCollider(collider.def_.enabled ? &collider.def_ : nullptr);
        return;
    }
    b2Body* body = collider.owner_->physicsBody_;
    if (!body) return;
    if (collider.fixture_) {
        statics_->remove(*collider.fixture_);
        body->DestroyFixture(collider.fixture_);
        collider.fixture_ = nullptr;
    }
    if (!collider.def_.enabled) return;

    b2PolygonShape box;
    box.SetAsBox(collider.def_.size.x * 0.5f, collider.def_.size.y * 0.5f,
                 b2Vec2(collider.def_.offset.x, collider.def_.offset.y), 0.0f);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.isSensor = collider.def_.trigger;
    RigidBody* rigid = collider.owner_->body();
    fixture.density = rigid ? rigid->def_.density : 0.0f;
    fixture.friction = rigid ? rigid->def_.friction : 0.0f;
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    collider.fixture_ = body->CreateFixture(&fixture);
    if (body->GetType() == b2_staticBody && body->IsEnabled()) statics_->add(*collider.fixture_);
    body->SetAwake(true);
}

void PhysicsWorld::step(float seconds) {
    listener_->begins.clear();
    const std::clock_t started = measuring_ ? std::clock() : 0;
    world_->Step(seconds, 8, 3);
    if (measuring_) measuredSeconds_ += static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC;
    for (GameObject* object : particles_) {
        ParticleBody& particle = *object->body()->particle_;
        if (!particle.enabled) continue;
        particle.step(seconds, world_->GetGravity());
        object->position_.x = particle.position().x;
        object->position_.y = particle.position().y;
        if (!particle.fixedRotation()) object->rotation_ = particle.angle() / kDegreesToRadians;
    }
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() == b2_staticBody || !body->IsEnabled()) continue;
        GameObject* object = objectOf(body);
        const b2Vec2 p = body->GetPosition();
        object->position_.x = p.x;
        object->position_.y = p.y;
        if (!body->IsFixedRotation()) object->rotation_ = body->GetAngle() / kDegreesToRadians;
    }
}

const std::vector<ContactPair>& PhysicsWorld::triggerBegins() const { return listener_->begins; }

const std::vector<ContactPair>& PhysicsWorld::persistingCollisions() {
    persisting_.clear();
    for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        b2Fixture* a = c->GetFixtureA();
        b2Fixture* b = c->GetFixtureB();
        if (a->IsSensor() || b->IsSensor()) continue;
        persisting_.push_back({colliderOf(a), colliderOf(b)});
    }
    return persisting_;
}

namespace {

// Whether a fixture's shape overlaps a circle, as Box2D's exact test says, mostly without running it.
class CircleTest {
public:
    CircleTest(Vec2 center, float radius) {
        circle_.m_radius = radius;
        at_.p.Set(center.x, center.y);
        at_.q.SetIdentity();  // what turning by 0 gives, without the sine and cosine
    }
    /// The circle's box: what a query of the tree (or the static grid) looks for.
    b2AABB box() const {
        b2AABB box;
        box.lowerBound.Set(at_.p.x - circle_.m_radius, at_.p.y - circle_.m_radius);
        box.upperBound.Set(at_.p.x + circle_.m_radius, at_.p.y + circle_.m_radius);
        return box;
    }
    bool overlaps(const b2Fixture& fixture) const {
        if (clearOf(fixture.GetAABB(0))) return false;
        switch (reachOf(fixture)) {
            case Reach::Out: return false;
            case Reach::In: return true;
            case Reach::TooCloseToCall: break;
        }
        return b2TestOverlap(&circle_, 0, fixture.GetShape(), 0, at_, fixture.GetBody()->GetTransform());
    }

private:
    enum class Reach { In, Out, TooCloseToCall };
    // The fixture's own box (its shape's skin included) lies clearly outside the circle, so the exact
    // test would say no; most of the tree's candidates, whose boxes are padded, end here.
    bool clearOf(const b2AABB& box) const {
        const b2Vec2 c = at_.p;
        const float dx = std::max({box.lowerBound.x - c.x, 0.0f, c.x - box.upperBound.x});
        const float dy = std::max({box.lowerBound.y - c.y, 0.0f, c.y - box.upperBound.y});
        const float reach = circle_.m_radius + kMargin;
        return dx * dx + dy * dy > reach * reach;
    }
    // Every collider is a box upright in its body's frame (refreshFixture makes no other shape): the
    // distance from the circle's centre to it, against the radius and the shape's skin, answers as the
    // exact test would, except within a hair of the edge, which is left to the exact test.
    Reach reachOf(const b2Fixture& fixture) const {
        if (fixture.GetType() != b2Shape::e_polygon) return Reach::TooCloseToCall;
        const auto& box = static_cast<const b2PolygonShape&>(*fixture.GetShape());
        b2Vec2 low = box.m_vertices[0], high = box.m_vertices[0];
        for (int i = 1; i < box.m_count; ++i) {
            low = b2Min(low, box.m_vertices[i]);
            high = b2Max(high, box.m_vertices[i]);
        }
        const b2Vec2 c = b2MulT(fixture.GetBody()->GetTransform(), at_.p);
        const float dx = std::max({low.x - c.x, 0.0f, c.x - high.x});
        const float dy = std::max({low.y - c.y, 0.0f, c.y - high.y});
        const float distanceSquared = dx * dx + dy * dy;
        const float reach = circle_.m_radius + box.m_radius;
        if (distanceSquared < (reach - kMargin) * (reach - kMargin)) return Reach::In;
        if (distanceSquared > (reach + kMargin) * (reach + kMargin)) return Reach::Out;
        return Reach::TooCloseToCall;
    }

    b2CircleShape circle_;
    b2Transform at_;
};

}  // namespace

void PhysicsWorld::overlapCircle(Vec2 center, float radius, const std::function<bool(Collider&)>& visit) const {
    struct Query final : b2QueryCallback {
        Query(const CircleTest& test, const std::function<bool(Collider&)>& visit) : test(test), visit(visit) {}
        bool ReportFixture(b2Fixture* fixture) override {
            return !test.overlaps(*fixture) || visit(*colliderOf(fixture));
        }
        const CircleTest& test;
        const std::function<bool(Collider&)>& visit;
    };
    const CircleTest test(center, radius);
    Query query(test, visit);
    world_->QueryAABB(&query, test.box());
}

void PhysicsWorld::overlapCircleStatic(Vec2 center, float radius, const std::function<bool(Collider&)>& visit) const {
    const CircleTest test(center, radius);
    statics_->query(test.box(),
                    [&](b2Fixture& fixture) { return !test.overlaps(fixture) || visit(*colliderOf(&fixture)); });
}

bool PhysicsWorld::overlapsCircle(const Collider& collider, Vec2 center, float radius) const {
    const b2Fixture* fixture = collider.fixture_;
    return fixture && fixture->GetBody()->IsEnabled() && CircleTest(center, radius).overlaps(*fixture);
}

}  // namespace engine
