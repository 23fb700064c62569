// The cost of one frame step: a level-sized scene (210 static tiles, 20 walkers moved by position, 5 moving
// triggers) through the engine, against the same bodies stepped in raw Box2D.
//   build/bench/hopshot_bench

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/BehaviourRegistry.h"
#include "engine/Content.h"
#include "engine/GameObject.h"
#include "engine/HeadlessSession.h"
#include "engine/MemorySettingsStore.h"
#include "engine/Scene.h"

namespace {

// Times the same bodies twice, so that the gap between the two results shows what the engine adds
// to the physics. The counts, tileAt and walkerStart feed both benchmarks: one turns them into a
// JSON scene and runs it through a headless session, the other creates Box2D bodies directly. Box
// sizes, gravity scales, walking speed and turning points are written out separately on each side,
// so a change to one must be repeated in the other or the comparison no longer holds.
constexpr int kTiles = 210;
constexpr int kWalkers = 20;
constexpr int kTriggers = 5;

// Rows of 12 tiles, 0.8 apart. The 0.4 spacing equals the tile width, so a full row is an unbroken
// floor from -2.4 to 2.4. Tile 13 is column 1 of row 1, at (-1.8, -2.8).
engine::Vec2 tileAt(int i) {
    return {-2.2f + 0.4f * static_cast<float>(i % 12), -3.6f + 0.8f * static_cast<float>(i / 12)};
}
// The 0.38 is half a tile's height plus half a walker's (0.2 + 0.18), so each walker starts
// resting on one of the lowest eight rows. Walker 9 starts at (-0.2, -2.42), on the row at -2.8.
engine::Vec2 walkerStart(int i) {
    return {-2.0f + 0.2f * static_cast<float>(i), -3.6f + 0.8f * static_cast<float>(i % 8) + 0.38f};
}

/// Walks its object back and forth by setting the position, as the game's walkers do.
class Walker : public engine::Behaviour {
public:
    void update() override {
        engine::GameObject& o = gameObject();
        engine::Vec3 p = o.position();
        // The limits set a sign instead of flipping it, so a walker still past the edge on the
        // next frame keeps heading back.
        if (p.x > 2.2f) direction_ = -1.0f;
        if (p.x < -2.2f) direction_ = 1.0f;
        p.x += direction_ * 1.3f * engine().frameTime();
        o.setPosition(p);
    }
    void onCollisionStay(engine::Collider&) override { ++contacts_; }
    void onTriggerEnter(engine::Collider&) override { ++contacts_; }

private:
    float direction_ = 1.0f;
    int contacts_ = 0;
};

nlohmann::json benchScene() {
    nlohmann::json objects = nlohmann::json::array();
    for (int i = 0; i < kTiles; ++i) {
        const engine::Vec2 p = tileAt(i);
        objects.push_back({{"name", "Tile"}, {"position", {p.x, p.y}}, {"collider", {{"size", {0.4, 0.4}}}}});
    }
    for (int i = 0; i < kWalkers; ++i) {
        const engine::Vec2 p = walkerStart(i);
        objects.push_back({{"name", "Walker"},
                           {"tag", "Vrag"},
                           {"position", {p.x, p.y}},
                           {"collider", {{"size", {0.3, 0.36}}}},
                           {"body", {{"type", "dynamic"}}},
                           {"behaviours", {{{"class", "Walker"}}}}});
    }
    // Spread along a diagonal from (-2, -2) to (2, 2); without gravity they keep their height
    // while Walker moves them sideways.
    for (int i = 0; i < kTriggers; ++i)
        objects.push_back({{"name", "Shot"},
                           {"position", {-2.0f + static_cast<float>(i), static_cast<float>(i) - 2.0f}},
                           {"collider", {{"size", {0.2, 0.1}}, {"trigger", true}}},
                           {"body", {{"type", "dynamic"}, {"gravity_scale", 0}}},
                           {"behaviours", {{{"class", "Walker"}}}}});
    return {{"name", "Bench"}, {"objects", objects}};
}

void BM_EngineFrameStep(benchmark::State& state) {
    engine::BehaviourRegistry registry;
    registry.add<Walker>("Walker");
    engine::Content content;
    content.addScenes(benchScene(), "bench");
    content.validate(registry);
    engine::MemorySettingsStore store;
    engine::HeadlessConfig config;
    config.dt = engine::Engine::kFixedStep;  // one physics tick per frame, like the raw loop below
    engine::HeadlessSession session(content, registry, store, config);
    session.start("Bench");
    for (int i = 0; i < 60; ++i) session.runFrame();  // let the walkers land
    // Only this loop is timed; building the scene and the settling frames above are not.
    for (auto _ : state) session.runFrame();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EngineFrameStep);

void BM_RawBox2DStep(benchmark::State& state) {
    b2World world(b2Vec2(0.0f, -9.81f));
    // A sleeping body would drop out of the step and make it look cheaper.
    world.SetAllowSleeping(false);
    auto box = [&world](engine::Vec2 p, engine::Vec2 size, b2BodyType type, float gravity, bool sensor) {
        b2BodyDef def;
        def.type = type;
        def.position.Set(p.x, p.y);
        def.fixedRotation = true;
        def.gravityScale = gravity;
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape shape;
        // SetAsBox takes half extents: a 0.3 by 0.36 walker passes 0.15 and 0.18.
        shape.SetAsBox(size.x * 0.5f, size.y * 0.5f);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.density = 1.0f;
        fixture.isSensor = sensor;
        body->CreateFixture(&fixture);
        return body;
    };
    for (int i = 0; i < kTiles; ++i) box(tileAt(i), {0.4f, 0.4f}, b2_staticBody, 1.0f, false);
    std::vector<b2Body*> movers;
    for (int i = 0; i < kWalkers; ++i)
        movers.push_back(box(walkerStart(i), {0.3f, 0.36f}, b2_dynamicBody, 1.0f, false));
    for (int i = 0; i < kTriggers; ++i)
        movers.push_back(box({-2.0f + static_cast<float>(i), static_cast<float>(i) - 2.0f}, {0.2f, 0.1f},
                             b2_dynamicBody, 0.0f, true));
    std::vector<float> direction(movers.size(), 1.0f);
    int touching = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < movers.size(); ++i) {
            b2Vec2 p = movers[i]->GetPosition();
            if (p.x > 2.2f) direction[i] = -1.0f;
            if (p.x < -2.2f) direction[i] = 1.0f;
            p.x += direction[i] * 1.3f * engine::Engine::kFixedStep;
            // Sets the position only: the velocity gravity has built up stays with the body.
            movers[i]->SetTransform(p, 0.0f);
        }
        world.Step(engine::Engine::kFixedStep, 8, 3);
        // The list also holds pairs whose bounding boxes merely overlap, so only those that really
        // touch add 1.
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) touching += c->IsTouching();
    }
    // Uses the sum, so the compiler cannot drop the contact loop as dead code.
    benchmark::DoNotOptimize(touching);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RawBox2DStep);

}  // namespace

BENCHMARK_MAIN();
