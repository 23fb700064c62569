// The five scenery spawners: their caps, their draws and where their copies appear.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Fixture.h"
#include "ScenerySupport.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/EventLog.h"
#include "engine/HeadlessDevice.h"
#include "engine/MemoryEntryStore.h"
#include "engine/RecordingAudio.h"
#include "engine/ScriptedAdService.h"

namespace {

using testing_support::countTagged;
using testing_support::Fixture;
using testing_support::msGiving;
using testing_support::sceneryTemplates;

// A scene with one spawner (from the shipped templates) at `at` and `fillers` inert objects with `tag`.
std::string spawnerScene(const std::string& spawner, engine::Vec2 at, const std::string& tag, int fillers) {
    nlohmann::json objects = nlohmann::json::array();
    objects.push_back({{"template", spawner}, {"name", "Spawner"}, {"position", {at.x, at.y}}});
    for (int i = 0; i < fillers; ++i) objects.push_back({{"name", "Filler"}, {"tag", tag}});
    return nlohmann::json{{"name", "S"}, {"objects", objects}}.dump();
}

// The objects with `tag` that were copied from a template, in creation order.
std::vector<engine::GameObject*> copies(engine::Scene& scene, const std::string& tag) {
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* object : scene.findAllWithTag(tag))
        if (object->source()) out.push_back(object);
    return out;
}

struct CapCase {
    const char* spawner;
    const char* tag;
    int cap;
    int overshoot;   // the most one step may add at the cap
    int a, b, draw;  // the clock-seeded draw of the first frame step that makes it copy
    int initial;     // copies made before the first frame step
};

/// Names the case in test listings.
void PrintTo(const CapCase& c, std::ostream* os) { *os << c.spawner; }

class SceneryCap : public ::testing::TestWithParam<CapCase> {};

TEST_P(SceneryCap, AtTheCapAddsAtMostItsOvershootAndAboveItAddsNone) {
    const CapCase c = GetParam();
    for (const int start : {c.cap, c.cap + 1}) {
        Fixture f;
        f.templates(sceneryTemplates());
        f.scene(spawnerScene(c.spawner, {0.0f, 0.0f}, c.tag, start - c.initial));
        engine::HeadlessConfig config;
        config.clockMs = msGiving(c.a, c.b, c.draw);
        f.start("S", config);
        f.run(1);
        const int bound = start == c.cap ? c.cap + c.overshoot : c.cap + 1;
        EXPECT_EQ(countTagged(f.current(), c.tag), bound) << c.spawner << " starting with " << start;
        for (int frame = 0; frame < 300; ++frame) {
            f.run(1);
            ASSERT_LE(countTagged(f.current(), c.tag), bound) << c.spawner << " at frame " << frame;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Spawners, SceneryCap,
                         ::testing::Values(CapCase{"Derevo", "List", 25, 1, 1, 45, 1, 0},
                                           CapCase{"Derevo_5", "Kaplia", 50, 1, 1, 3, 1, 0},
                                           CapCase{"Luna", "zvezda", 40, 1, 1, 3, 2, 0},
                                           CapCase{"Gen_sneg", "Sneg", 55, 1, 1, 45, 2, 8},
                                           CapCase{"Gen_uk", "UK", 30, 8, 1, 10, 9, 0}));

struct DrawCase {
    const char* spawner;
    const char* tag;
    int a, b, draw;       // the template choice of the first frame step
    const char* copied;   // expected template, or "" for none
    engine::Vec2 offset;  // from the spawner, when fixed
    bool sharedOffset;    // offset drawn from the shared source: (dx in dxRange, dy in dyRange)
    engine::Vec2 dxRange, dyRange;
    int initial;
};

/// Names the case in test listings.
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.spawner; }

class SceneryDraw : public ::testing::TestWithParam<DrawCase> {};

TEST_P(SceneryDraw, CopiesItsTemplateByItsDrawAtItsOffset) {
    const DrawCase c = GetParam();
    const engine::Vec2 at{1.5f, -2.0f};
    Fixture f;
    f.templates(sceneryTemplates());
    f.scene(spawnerScene(c.spawner, at, c.tag, 0));
    engine::HeadlessConfig config;
    config.clockMs = msGiving(c.a, c.b, c.draw);
    f.start("S", config);
    f.run(1);
    std::vector<engine::GameObject*> made = copies(f.current(), c.tag);
    made.erase(made.begin(), made.begin() + c.initial);
    if (std::string(c.copied).empty()) {
        EXPECT_TRUE(made.empty()) << c.spawner << " draw " << c.draw;
        return;
    }
    ASSERT_EQ(made.size(), 1u) << c.spawner << " draw " << c.draw;
    EXPECT_EQ(made[0]->source()->name, c.copied);
    engine::Vec2 offset = c.offset;
    if (c.sharedOffset) {
        // The shared source is seeded from the clock start; this step makes its first two draws, dx then dy.
        engine::VirtualClock clock(config.clockMs);
        engine::Random replica(clock, static_cast<std::uint32_t>(config.clockMs));
        offset.x = replica.range(c.dxRange.x, c.dxRange.y);
        offset.y = replica.range(c.dyRange.x, c.dyRange.y);
    }
    EXPECT_NEAR(made[0]->position().x, at.x + offset.x, 1e-5f);
    EXPECT_NEAR(made[0]->position().y, at.y + offset.y, 1e-5f);
}

constexpr engine::Vec2 kNone{};
constexpr engine::Vec2 kDx{-4.0f, 4.0f};

INSTANTIATE_TEST_SUITE_P(
    Spawners, SceneryDraw,
    ::testing::Values(DrawCase{"Derevo", "List", 1, 45, 1, "List_1", {-0.19f, 0.1f}, false, kNone, kNone, 0},
                      DrawCase{"Derevo", "List", 1, 45, 2, "List_2", {-0.22f, 0.17f}, false, kNone, kNone, 0},
                      DrawCase{"Derevo", "List", 1, 45, 3, "", kNone, false, kNone, kNone, 0},
                      DrawCase{"Derevo", "List", 1, 45, 44, "", kNone, false, kNone, kNone, 0},
                      DrawCase{"Gen_sneg", "Sneg", 1, 45, 1, "Sneg_1", {-1.0f, 0.1f}, false, kNone, kNone, 8},
                      DrawCase{"Gen_sneg", "Sneg", 1, 45, 2, "Sneg_2", {2.0f, 0.17f}, false, kNone, kNone, 8},
                      DrawCase{"Gen_sneg", "Sneg", 1, 45, 30, "", kNone, false, kNone, kNone, 8},
                      DrawCase{"Derevo_5", "Kaplia", 1, 3, 1, "Kaplia_1", kNone, true, kDx, {7.0f, 16.0f}, 0},
                      DrawCase{"Derevo_5", "Kaplia", 1, 3, 2, "Kaplia_2", kNone, true, kDx, {7.0f, 16.0f}, 0},
                      DrawCase{"Luna", "zvezda", 1, 3, 1, "zvezda_1", kNone, true, kDx, {-7.0f, 9.0f}, 0},
                      DrawCase{"Luna", "zvezda", 1, 3, 2, "zvezda_2", kNone, true, kDx, {-7.0f, 9.0f}, 0}));

TEST(ScenerySpawners, SnowStartsWithEightFlakesAtFixedWorldPoints) {
    Fixture f;
    f.templates(sceneryTemplates());
    f.scene(spawnerScene("Gen_sneg", {4.0f, -3.0f}, "Sneg", 0));
    engine::HeadlessConfig config;
    config.clockMs = msGiving(1, 45, 20);  // no extra flake in the first frame step
    f.start("S", config);
    f.run(1);
    const std::vector<engine::GameObject*> flakes = copies(f.current(), "Sneg");
    const std::vector<engine::Vec2> points{{1, 3}, {-2, 3}, {2, 4}, {-3, 4}, {0, 3}, {0, 5}, {1, 6}, {-1, 6}};
    ASSERT_EQ(flakes.size(), points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(flakes[i]->source()->name, i % 2 == 0 ? "Sneg_1" : "Sneg_2") << "flake " << i;
        EXPECT_EQ(flakes[i]->position().xy(), points[i]) << "flake " << i;
    }
}

// A clock that hands out the listed milliseconds one read at a time (then keeps the last), so each fresh
// generator of a step can be given its own seed.
class ScriptedClock final : public engine::Clock {
public:
    explicit ScriptedClock(std::vector<std::int64_t> ms) : ms_(std::move(ms)) {}
    std::int64_t milliseconds() const override { return ms_[std::min(next_++, ms_.size() - 1)]; }

private:
    std::vector<std::int64_t> ms_;
    mutable size_t next_ = 0;
};

struct Step {
    int a, b, c;
};

struct UkCase {
    std::vector<Step> steps;
    int lastCount;       // copies made by the last step: UK_1 .. UK_lastCount
    engine::Vec2 point;  // where they appear
};

/// Names the case in test listings.
void PrintTo(const UkCase& c, std::ostream* os) { *os << c.steps.size() << " steps, last copies " << c.lastCount; }

class SceneryFallingObjects : public ::testing::TestWithParam<UkCase> {};

TEST_P(SceneryFallingObjects, DrawsMoveThePointAndCountTheCopies) {
    const UkCase c = GetParam();
    std::vector<std::int64_t> ms;
    for (const Step& s : c.steps) {
        ms.push_back(msGiving(1, 11, s.a));
        ms.push_back(msGiving(1, 11, s.b));
        ms.push_back(msGiving(1, 10, s.c));
    }
    Fixture f;
    f.templates(sceneryTemplates());
    f.scene(spawnerScene("Gen_uk", {0.7f, -1.3f}, "UK", 0));
    f.content.validate(f.registry);
    ScriptedClock clock(ms);
    engine::EventLog log;
    engine::HeadlessDevice device(log, false, true);
    engine::RecordingAudio audio(log);
    engine::ScriptedAdService ads(log, engine::ScriptedAdService::Availability::Ready, engine::ShowResult::Finished);
    engine::MemoryEntryStore entries({1, 1});
    engine::Engine game(f.content, f.registry, engine::Platform{f.store, device, ads, audio, clock, entries}, 1);
    game.startScene("S");
    size_t before = 0;
    for (size_t i = 0; i < c.steps.size(); ++i) {
        before = copies(game.scene(), "UK").size();
        game.step(1.0 / 60.0);
    }
    const std::vector<engine::GameObject*> all = copies(game.scene(), "UK");
    ASSERT_EQ(all.size() - before, static_cast<size_t>(c.lastCount));
    for (int i = 0; i < c.lastCount; ++i) {
        const engine::GameObject& made = *all[before + static_cast<size_t>(i)];
        EXPECT_EQ(made.source()->name, "UK_" + std::to_string(i + 1));
        EXPECT_EQ(made.position().xy(), c.point) << "a world point, not an offset from the spawner";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Draws, SceneryFallingObjects,
    ::testing::Values(UkCase{{{1, 1, 2}}, 1, {0, 0}}, UkCase{{{1, 1, 9}}, 8, {0, 0}}, UkCase{{{1, 1, 1}}, 0, {0, 0}},
                      UkCase{{{3, 4, 1}, {1, 1, 3}}, 2, {2, 9}},  // a draw of 1 keeps the last value
                      UkCase{{{2, 2, 2}}, 1, {1, 7}}, UkCase{{{4, 5, 2}}, 1, {3, 10}}, UkCase{{{5, 6, 2}}, 1, {-1, 11}},
                      UkCase{{{6, 7, 2}}, 1, {-2, 12}}, UkCase{{{7, 8, 2}}, 1, {-3, 13.5f}},
                      UkCase{{{8, 9, 2}}, 1, {1.5f, 14.5f}}, UkCase{{{9, 10, 2}}, 1, {-1.5f, 15.5f}},
                      UkCase{{{10, 3, 5}}, 4, {-2.5f, 8}}));

TEST(ScenerySpawners, FallingObjectsDrawnInOneMillisecondMoveAlongTheTable) {
    Fixture f;
    f.templates(sceneryTemplates());
    f.scene(spawnerScene("Gen_uk", {0.0f, 0.0f}, "UK", 0));
    engine::HeadlessConfig config;
    config.clockMs = msGiving(1, 10, 9);  // the count draw 9: all eight copyable templates
    f.start("S", config);
    f.run(1);
    const double u = engine::Random::firstUniform(static_cast<std::uint64_t>(config.clockMs));
    const int a = 1 + static_cast<int>(u * 10);
    ASSERT_GE(a, 9) << "one seed: the point draws follow the count draw";
    const engine::Vec2 point = a == 9 ? engine::Vec2{-1.5f, 14.5f} : engine::Vec2{-2.5f, 15.5f};
    const std::vector<engine::GameObject*> made = copies(f.current(), "UK");
    ASSERT_EQ(made.size(), 8u);
    for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i]->source()->name, "UK_" + std::to_string(i + 1));
        EXPECT_EQ(made[i]->position().xy(), point);
    }
}

}  // namespace
