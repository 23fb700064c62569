// Leaves, snowflakes, drops, spinning toys, drifting particles and the pure timers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Fixture.h"
#include "ScenerySupport.h"
#include "engine/FieldDumper.h"

namespace {

using testing_support::Fixture;
using testing_support::msGiving;
using testing_support::sceneryTemplates;

// Length of one frame step in seconds: 60 frame steps make one second throughout these tests.
constexpr float kFrame = 1.0f / 60.0f;
// Distance swayed in one frame step, about 0.0032 units; also the furthest an object may overshoot
// a turning point before it turns.
constexpr float kSwayPerFrame = 0.19f * kFrame;

// Reads the first behaviour only, so the one under test must come first in its template. The
// result is a snapshot: call it again after each frame to see new values.
nlohmann::json fieldsOf(engine::GameObject& object) { return engine::dumpObject(object)["behaviours"][0]["fields"]; }

// One object copied from a shipped template, named "Probe", at `at`, with extra overrides merged in.
std::string oneObjectScene(const std::string& templ, float x, float y, const std::string& overrides = "") {
    // `overrides` is bare JSON text, one or more "key": value members without outer braces or a
    // leading comma; the comma is added here only when there is something to add.
    return R"({"name": "S", "objects": [{"template": ")" + templ + R"(", "name": "Probe", "position": [)" +
           std::to_string(x) + ", " + std::to_string(y) + "]" + (overrides.empty() ? "" : ", " + overrides) + "}]}";
}

struct SwayCase {
    const char* templ;
    // Behaviour class name, the key under which the scene's "fields" override finds it.
    const char* className;
};

/// Names the case in test listings.
void PrintTo(const SwayCase& c, std::ostream* os) { *os << c.templ; }

class ScenerySway : public ::testing::TestWithParam<SwayCase> {};

// Follows one full sway, left then right, against the turning points the object drew for itself.
TEST_P(ScenerySway, TurnsAtItsDrawnPointsAndMovesAtItsSpeed) {
    const SwayCase c = GetParam();
    Fixture f;
    f.templates(sceneryTemplates());
    // Without gravity only the sway matters here. type_l 0 avoids the timed ends of types 1 and 2,
    // the earliest of which comes at frame 900, while `probe` is held by reference for up to 2000
    // frames.
    const std::string overrides =
        std::string(R"("body": {"gravity_scale": 0}, "fields": {")") + c.className + R"(": {"type_l": 0}})";
    f.scene(oneObjectScene(c.templ, 0, 0, overrides));
    f.start("S");
    f.run(1);
    engine::GameObject& probe = *f.find("Probe");
    // Both points are drawn at random, so they are read from the dump and checked by range: xn on
    // the left, xk on the right.
    const float xn = fieldsOf(probe)["xn"];
    const float xk = fieldsOf(probe)["xk"];
    EXPECT_GE(xn, -1.5f);
    EXPECT_LE(xn, -0.5f);
    EXPECT_GE(xk, 0.5f);
    EXPECT_LE(xk, 1.5f);
    EXPECT_EQ(fieldsOf(probe)["directionInput"], -1);

    // With the first frame this makes 60, or 0.19 units. The nearest possible xn is -0.5, so no
    // turn can have happened yet.
    f.run(59);
    EXPECT_NEAR(probe.position().x, -0.19f, 1e-4f) << "one second of swaying to the left";

    // Left until just past xn, then right until just past xk, then left again.
    float lowest = 0.0f;
    // The frame limit only keeps a missing turn from looping forever: the furthest xn, -1.5, takes
    // about 474 frames.
    while (fieldsOf(probe)["directionInput"] == -1 && f.session->engine().frame() < 1000) {
        f.run(1);
        lowest = std::min(lowest, probe.position().x);
    }
    EXPECT_LT(lowest, xn);
    // The turn comes in the first step past xn, so the overshoot stays under one step; 1e-5 allows
    // for float rounding built up over the steps.
    EXPECT_GT(lowest, xn - kSwayPerFrame - 1e-5f);
    float highest = lowest;
    // The longest way back, from -1.5 to 1.5, takes about 948 frames, so even the slowest case
    // turns near frame 1422, well inside the limit.
    while (fieldsOf(probe)["directionInput"] == 1 && f.session->engine().frame() < 2000) {
        f.run(1);
        highest = std::max(highest, probe.position().x);
    }
    EXPECT_GT(highest, xk);
    EXPECT_LT(highest, xk + kSwayPerFrame + 1e-5f);
    EXPECT_EQ(fieldsOf(probe)["directionInput"], -1);
}

INSTANTIATE_TEST_SUITE_P(LeafAndSnow, ScenerySway,
                         ::testing::Values(SwayCase{"List_1", "Listiy"}, SwayCase{"Sneg_1", "Sneg"}));

struct LifetimeCase {
    const char* templ;
    const char* className;
    int type_l;
    int draw;        // the fresh clock-seeded draw in [1, 3) of the first frame
    float lifetime;  // seconds; 0: lives with the scene
    // Direction after the first frame step: -1 left, 1 right.
    int startDirection;
};

/// Names the case in test listings.
void PrintTo(const LifetimeCase& c, std::ostream* os) { *os << c.templ; }

class SceneryLifetime : public ::testing::TestWithParam<LifetimeCase> {};

// The lifetime is bracketed: the object must still be there just before its end and gone just
// after.
TEST_P(SceneryLifetime, EndsAfterItsDrawnLifetime) {
    const LifetimeCase c = GetParam();
    Fixture f;
    f.templates(sceneryTemplates());
    f.scene(oneObjectScene(c.templ, 0, 0,
                           std::string(R"("body": {"gravity_scale": 0}, "fields": {")") + c.className +
                               R"(": {"type_l": )" + std::to_string(c.type_l) + "}}"));
    engine::HeadlessConfig config;
    // The draw is seeded by the clock, so choosing the clock fixes the outcome; it has to be in
    // the config before the session starts.
    config.clockMs = msGiving(1, 3, c.draw);
    f.start("S", config);
    f.run(1);
    ASSERT_NE(f.find("Probe"), nullptr);
    EXPECT_EQ(fieldsOf(*f.find("Probe"))["directionInput"], c.startDirection);
    // Zero marks a case with no timed end. Forty seconds outlast the longest lifetime in the
    // table, 28 s.
    if (c.lifetime == 0.0f) {
        f.run(40 * 60);
        EXPECT_NE(f.find("Probe"), nullptr) << "no timed end";
        return;
    }
    // For 15 s this is 900. One frame has already run, so the object is checked after frame 899
    // and again after 901, leaving a frame either side for rounding in the summed time.
    const int frames = static_cast<int>(std::lround(c.lifetime * 60.0f));
    f.run(frames - 2);
    EXPECT_NE(f.find("Probe"), nullptr) << "alive one frame before " << c.lifetime << " s";
    f.run(2);
    EXPECT_EQ(f.find("Probe"), nullptr) << "gone one frame after " << c.lifetime << " s";
}

// For types 1 and 2 the draw settles both lifetime and direction: type 1 gives 15 s leftwards or
// 24 s rightwards. Types 0 and 3 stay leftward even with a draw of 2.
INSTANTIATE_TEST_SUITE_P(LeafAndSnow, SceneryLifetime,
                         ::testing::Values(LifetimeCase{"List_1", "Listiy", 1, 1, 15.0f, -1},
                                           LifetimeCase{"List_1", "Listiy", 1, 2, 24.0f, 1},
                                           LifetimeCase{"List_1", "Listiy", 2, 1, 20.0f, -1},
                                           LifetimeCase{"List_1", "Listiy", 2, 2, 28.0f, 1},
                                           LifetimeCase{"List_1", "Listiy", 0, 2, 0.0f, -1},
                                           LifetimeCase{"List_1", "Listiy", 3, 2, 0.0f, -1},
                                           LifetimeCase{"Sneg_1", "Sneg", 1, 1, 15.0f, -1},
                                           LifetimeCase{"Sneg_1", "Sneg", 1, 2, 24.0f, 1},
                                           LifetimeCase{"Sneg_1", "Sneg", 2, 1, 20.0f, -1},
                                           LifetimeCase{"Sneg_1", "Sneg", 2, 2, 28.0f, 1}));

// Gravity is off for both, so any vertical speed can only come from the behaviour itself.
TEST(SceneryParticles, LeafLiftsItsBodyAndSnowDoesNot) {
    Fixture f;
    f.templates(sceneryTemplates());
    f.scene(R"({"name": "S", "objects": [
      {"template": "List_1", "name": "Leaf", "body": {"gravity_scale": 0}, "fields": {"Listiy": {"type_l": 0}}},
      {"template": "Sneg_1", "name": "Flake", "body": {"gravity_scale": 0}, "fields": {"Sneg": {"type_l": 0}}}]})");
    f.start("S");
    f.run(61);  // 60 frame steps after the first, each with one impulse
    engine::RigidBody& leaf = *f.find("Leaf")->body();
    // Each impulse adds impulse / mass to the speed, so 61 of them add up to 0.00732 / mass.
    EXPECT_NEAR(leaf.velocity().y, 61 * 0.00012f / leaf.mass(), 1e-6f);
    EXPECT_EQ(f.find("Flake")->body()->velocity().y, 0.0f);
}

// No overrides here: the leaf runs on its template's own body and fields, so its heights are
// checked by range, not by exact value.
TEST(SceneryParticles, ShippedLeafDriftsDownOverSeveralSeconds) {
    Fixture f;
    f.templates(sceneryTemplates());
    f.scene(oneObjectScene("List_2", 0, 0));
    f.start("S");
    f.run(60);
    const float afterOneSecond = f.find("Probe")->position().y;
    f.run(4 * 60);
    const float afterFiveSeconds = f.find("Probe")->position().y;
    EXPECT_LT(afterOneSecond, 0.0f);
    EXPECT_GT(afterOneSecond, -0.2f) << "far slower than a free fall";
    EXPECT_LT(afterFiveSeconds, -1.0f) << "but it does come down";
    EXPECT_GT(afterFiveSeconds, -2.5f);
}

struct FloorCase {
    const char* className;
    float y;
    bool removed;
};

/// Names the case in test listings.
void PrintTo(const FloorCase& c, std::ostream* os) { *os << c.className; }

class SceneryFloor : public ::testing::TestWithParam<FloorCase> {};

// The comparison is strict: an object exactly at the limit stays, one 0.01 below it goes.
TEST_P(SceneryFloor, RemovedOnlyBelowItsHeight) {
    const FloorCase c = GetParam();
    Fixture f;
    // No body: the object stays at its height.
    f.templates(std::string(R"({"templates": [{"name": "Thing", "collider": {"size": [0.02, 0.02], "trigger": true},
        "behaviours": [{"class": ")") +
                c.className + R"("}]}]})");
    f.scene(R"({"name": "S", "objects": [{"template": "Thing", "position": [0, )" + std::to_string(c.y) + "]}]}");
    f.start("S");
    f.run(30);
    EXPECT_EQ(f.find("Thing") == nullptr, c.removed) << c.className << " at y " << c.y;
}

// The two classes have different limits, -7 for Kapli and -8 for UK; UK at -7.5 shows that it does
// not use the drops' limit.
INSTANTIATE_TEST_SUITE_P(DropAndToy, SceneryFloor,
                         ::testing::Values(FloorCase{"Kapli", -7.0f, false}, FloorCase{"Kapli", -7.01f, true},
                                           FloorCase{"Kapli", 3.0f, false}, FloorCase{"UK", -8.0f, false},
                                           FloorCase{"UK", -8.01f, true}, FloorCase{"UK", -7.5f, false}));

struct FallCase {
    const char* templ;
    float floor;
    // Upper limit on the fall, so that an object that never ends fails the test and does not hang
    // it.
    int maxFrames;
};

/// Names the case in test listings.
void PrintTo(const FallCase& c, std::ostream* os) { *os << c.templ; }

class SceneryFall : public ::testing::TestWithParam<FallCase> {};

TEST_P(SceneryFall, ShippedTemplateFallsAndEndsJustBelowItsHeight) {
    const FallCase c = GetParam();
    Fixture f;
    f.templates(sceneryTemplates());
    f.scene(oneObjectScene(c.templ, 0, 5));
    f.start("S");
    float lastY = 5.0f;
    int frames = 0;
    while (f.find("Probe") && frames < c.maxFrames) {
        // Noted before each frame, so after the loop it holds the last height at which the object
        // was still alive.
        lastY = f.find("Probe")->position().y;
        // Positions are read between frames: an object that passes its limit during a frame must
        // be gone when that frame ends.
        EXPECT_GE(lastY, c.floor) << "alive below its height at frame " << frames;
        f.run(1);
        ++frames;
    }
    EXPECT_EQ(f.find("Probe"), nullptr) << c.templ << " still there after " << frames << " frames";
    // Catches an object that ended too early, high above its limit, which the checks in the loop
    // would let through.
    EXPECT_LT(lastY, c.floor + 0.5f) << "ended only near its height";
}

INSTANTIATE_TEST_SUITE_P(DropAndToy, SceneryFall,
                         ::testing::Values(FallCase{"Kaplia_1", -7.0f, 200}, FallCase{"Kaplia_2", -7.0f, 200},
                                           FallCase{"UK_1", -8.0f, 900}, FallCase{"UK_9", -8.0f, 900}));

TEST(SceneryParticles, ToyTurnsClockwiseHalfADegreePerFrameStep) {
    Fixture f;
    f.templates(R"({"templates": [{"name": "Toy", "tag": "UK", "collider": {"size": [0.02, 0.02], "trigger": true},
        "behaviours": [{"class": "UK"}]}]})");
    f.scene(R"({"name": "S", "objects": [{"template": "Toy"}]})");
    f.start("S");
    f.run(1);
    EXPECT_FLOAT_EQ(f.find("Toy")->rotation(), -0.5f);
    f.run(719);
    // The angle is not wrapped: 720 steps of -0.5 read -360, not 0. Halves are exact in binary, so
    // the sum gathers no rounding error, and `ch` counts the same turn upwards.
    EXPECT_FLOAT_EQ(f.find("Toy")->rotation(), -360.0f) << "a full clockwise turn in 720 frame steps";
    EXPECT_FLOAT_EQ(fieldsOf(*f.find("Toy"))["ch"], 360.0f);
}

TEST(SceneryParticles, ParticleHeadsForItsDrawnWorldPoint) {
    Fixture f;
    f.templates(R"({"templates": [{"name": "Bit", "behaviours": [{"class": "D_chastica"}]}]})");
    f.scene(R"({"name": "S", "objects": [{"template": "Bit", "position": [0.5, -0.5]}]})");
    f.start("S");
    f.run(1);
    engine::GameObject& bit = *f.find("Bit");
    const nlohmann::json fields = fieldsOf(bit);
    const float vibor = fields["Vibor"], k = fields["k"], b = fields["b"], speed = fields["speed"];
    for (float v : {vibor, k, b}) {
        EXPECT_GE(v, -5.0f);
        EXPECT_LE(v, 5.0f);
    }
    EXPECT_GE(speed, 0.1f);
    EXPECT_LE(speed, 1.1f);
    // The point lies on the line x = k * y + b at height Vibor. With Vibor 1, k 2 and b -0.5 it is
    // (1.5, 1).
    const engine::Vec2 target{k * vibor + b, vibor};
    const float startDistance = (target - engine::Vec2{0.5f, -0.5f}).length();
    // 30 frames in all, half a second, which stays inside this behaviour's one-second lifetime so
    // that `bit` is still valid.
    f.run(29);
    // The distance shrinks by speed * kFrame a step, at most 0.55 units over the 30. It is held at
    // 0 because a particle that starts closer than that arrives and must stay, not fly past.
    const float expected = std::max(0.0f, startDistance - 30 * speed * kFrame);
    EXPECT_NEAR((target - bit.position().xy()).length(), expected, 1e-3f);
}

struct TimerCase {
    const char* className;
    float lifetime;  // seconds
};

/// Names the case in test listings.
void PrintTo(const TimerCase& c, std::ostream* os) { *os << c.className; }

class SceneryTimer : public ::testing::TestWithParam<TimerCase> {};

TEST_P(SceneryTimer, RemovesItsObjectAfterItsLifetime) {
    const TimerCase c = GetParam();
    Fixture f;
    f.templates(std::string(R"({"templates": [{"name": "Timed", "behaviours": [{"class": ")") + c.className +
                R"("}]}]})");
    f.scene(R"({"name": "S", "objects": [{"template": "Timed"}]})");
    f.start("S");
    // Rounded up, since an end can only fall on a whole frame: 0.12 s is 7.2 frames, giving 8, so
    // the object is there after 7 and gone after 9.
    const int frames = static_cast<int>(std::ceil(c.lifetime * 60.0f));
    f.run(frames - 1);
    EXPECT_NE(f.find("Timed"), nullptr) << c.className;
    f.run(2);
    EXPECT_EQ(f.find("Timed"), nullptr) << c.className;
}

INSTANTIATE_TEST_SUITE_P(Timers, SceneryTimer,
                         ::testing::Values(TimerCase{"D_chastica", 1.0f}, TimerCase{"zvezda", 2.55f},
                                           TimerCase{"Flash", 0.12f}));

TEST(SceneryParticles, TimersWaitWhileTimeStands) {
    Fixture f;
    f.templates(R"({"templates": [{"name": "Star", "behaviours": [{"class": "zvezda"}]}]})");
    f.scene(R"({"name": "S", "objects": [{"template": "Star"}]})");
    f.start("S");
    f.session->engine().setTimeScale(0.0f);
    // Ten seconds' worth of frames, far beyond the 2.55 s lifetime, so a timer that counted frames
    // or real time would have ended.
    f.run(600);
    EXPECT_NE(f.find("Star"), nullptr) << "scaled time: no end while paused";
    f.session->engine().setTimeScale(1.0f);
    // 2.55 s is 153 frames; the few extra allow for rounding.
    f.run(160);
    EXPECT_EQ(f.find("Star"), nullptr);
}

class SceneryNeverBlocks : public ::testing::TestWithParam<const char*> {};

// Pinned in place, a solid collider would stop the runner; scenery's must let it through.
TEST_P(SceneryNeverBlocks, SolidBodyFallsThroughIt) {
    Fixture f;
    f.templates(sceneryTemplates());
    f.templates(R"({"templates": [{"name": "Runner", "collider": {"size": [0.28, 0.34]},
        "body": {"type": "dynamic", "gravity_scale": 2, "density": 7, "fixed_rotation": true}}]})");
    // The static body keeps the scenery from falling along with the runner, which would hide a
    // contact between them. The runner starts right above it.
    f.scene(std::string(R"({"name": "S", "objects": [{"template": ")") + GetParam() +
            R"(", "name": "Scenery", "body": {"type": "static"}}, {"template": "Runner", "position": [0, 0.4]}]})");
    f.start("S");
    f.session->engine().setTimeScale(1.0f);
    f.run(60);
    // A runner held up by the scenery would stay near its starting height of 0.4.
    EXPECT_LT(f.find("Runner")->position().y, -2.0f) << "fell freely through " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(ShippedTemplates, SceneryNeverBlocks,
                         ::testing::Values("List_1", "List_2", "Kaplia_1", "Kaplia_2", "Sneg_1", "Sneg_2", "UK_1",
                                           "UK_4", "UK_9"));

}  // namespace
