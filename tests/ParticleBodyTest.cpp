// Particle bodies: scenery moved by the engine instead of Box2D must end every step exactly where a Box2D
// body that touches nothing ends it, and must touch nothing itself.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Fixture.h"
#include "Probe.h"

using testing_support::Fixture;
using testing_support::Probe;

namespace {

// Comparing patterns is stricter than ==, which takes 0.0 and -0.0 as equal, and it lets two
// identical NaNs match.
std::uint32_t bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// One object of each kind, alike in all but the body's type.
struct Twins {
    const char* name;
    std::string body;      // the rest of the body's settings
    std::string collider;  // the collider's settings (a trigger)
    float rotation;
    // What happens to each of the twins at a frame (the 0-based frame of the run), in the same order.
    std::function<void(engine::GameObject&, int frame)> act;
};

// The settings from t are pasted in after a comma, so body and collider must each hold at least
// one "key": value pair and no outer braces. Both twins start at the same point; being triggers,
// they overlap without pushing each other.
std::string object(const std::string& name, const std::string& type, const Twins& t) {
    return R"({"name": ")" + name + R"(", "position": [0.3, 1.7], "rotation": )" + std::to_string(t.rotation) +
           R"(, "collider": {"trigger": true, )" + t.collider + R"(}, "body": {"type": ")" + type + R"(", )" + t.body +
           "}}";
}

TEST(ParticleBody, EndsEveryStepBitForBitWhereABox2DBodyThatTouchesNothingDoes) {
    const Twins cases[] = {
        {"a drop", R"("gravity_scale": 1, "density": 1)", R"("size": [0.02, 0.02])", 0.0f, nullptr},
        {"a leaf swaying, lifted and tilted", R"("gravity_scale": 0.018, "density": 250)", R"("size": [0.02, 0.02])",
         0.0f,
         [](engine::GameObject& o, int frame) {
             // Sways right for 40 frames and left for 40. The step is added to the twin's own
             // position, so a difference in an earlier frame is carried on instead of being
             // overwritten.
             o.setPosition({o.position().x + (frame % 80 < 40 ? 0.0031f : -0.0031f), o.position().y, 0.0f});
             o.body()->addImpulse({0.0f, 0.00012f});
             // Happens at frames 7, 57 and 107, turning it to 4.9, 39.9 and 74.9 degrees.
             if (frame % 50 == 7) o.setRotation(static_cast<float>(frame) * 0.7f);
         }},
        {"off centre, free to turn, turned", R"("gravity_scale": 0.3, "density": 3, "fixed_rotation": false)",
         R"("size": [0.3, 0.1], "offset": [0.11, -0.07])", 33.0f,
         [](engine::GameObject& o, int frame) {
             // Frame 0 already replaces the 33 degrees from the scene; then come -15, -30, -45 and
             // -60. With the collider off centre, the centre of mass is not at the object's
             // position, so turning the object moves that centre too.
             if (frame % 30 == 0) o.setRotation(-0.5f * static_cast<float>(frame));
             if (frame == 40) o.body()->addImpulse({0.02f, 0.05f});
         }},
        {"damped, thrown, its gravity changed", R"("gravity_scale": 2, "density": 0.5, "linear_damping": 0.7)",
         R"("size": [0.2, 0.2], "offset": [0, 0.05])", 0.0f,
         [](engine::GameObject& o, int frame) {
             if (frame == 5) o.body()->setVelocity({1.5f, 4.0f});
             // A negative scale turns gravity round, so from here on the body is pulled upwards.
             if (frame == 60) o.body()->setGravityScale(-0.25f);
         }},
        {"faster than one step may carry it", R"("gravity_scale": 40, "density": 1)", R"("size": [0.1, 0.1])", 0.0f,
         [](engine::GameObject& o, int frame) {
             // At 50 ticks a second this speed would carry it 3.6 down in one tick. Box2D limits
             // the movement of a single step, and the particle has to be held back to the very
             // same bits.
             if (frame == 0) o.body()->setVelocity({-30.0f, -180.0f});
         }},
        {"its collider switched off and on, its object too", R"("gravity_scale": 1, "density": 2)",
         R"("size": [0.2, 0.1], "offset": [0.03, 0.02])", 10.0f,
         [](engine::GameObject& o, int frame) {
             // The collider is off for frames 20 to 49 and the object inactive for 70 to 89. The
             // comparison goes on through both spans, so the twins must agree while switched off
             // as well as after coming back.
             if (frame == 20) o.collider()->setEnabled(false);
             if (frame == 50) o.collider()->setEnabled(true);
             if (frame == 70) o.setActive(false);
             if (frame == 90) o.setActive(true);
         }},
    };
    for (const Twins& t : cases) {
        SCOPED_TRACE(t.name);
        Fixture fx;
        fx.scene(R"({"name": "S", "objects": [)" + object("Box2D", "dynamic", t) + ", " +
                 object("Particle", "particle", t) + "]}");
        fx.start("S");
        engine::GameObject& box2d = *fx.find("Box2D");
        engine::GameObject& particle = *fx.find("Particle");
        // An impulse changes velocity by its size divided by the mass, so unequal masses would
        // make the twins part at the first push.
        EXPECT_EQ(bits(particle.body()->mass()), bits(box2d.body()->mass()));
        int differing = 0;
        // Stops after three differing frames, since one difference tends to carry into all later
        // frames and would flood the report.
        for (int frame = 0; frame < 150 && differing < 3; ++frame) {
            if (t.act) {
                t.act(box2d, frame);
                t.act(particle, frame);
            }
            fx.run(1);
            const engine::Vec3 p = particle.position(), b = box2d.position();
            const engine::Vec2 pv = particle.body()->velocity(), bv = box2d.body()->velocity();
            // Rotation and velocity count too: a wrong velocity shows here even before it has
            // moved the position.
            const bool same = bits(p.x) == bits(b.x) && bits(p.y) == bits(b.y) &&
                              bits(particle.rotation()) == bits(box2d.rotation()) && bits(pv.x) == bits(bv.x) &&
                              bits(pv.y) == bits(bv.y);
            if (!same) {
                ++differing;
                ADD_FAILURE() << "frame " << frame << ": particle (" << p.x << ", " << p.y << ") turned "
                              << particle.rotation() << " moving (" << pv.x << ", " << pv.y << "), Box2D (" << b.x
                              << ", " << b.y << ") turned " << box2d.rotation() << " moving (" << bv.x << ", " << bv.y
                              << ")";
            }
        }
        // Each case went somewhere: a twin that never moved would prove nothing.
        EXPECT_GT(std::abs(particle.position().y - 1.7f) + std::abs(particle.position().x - 0.3f), 0.05f);
    }
}

// The Box2D box is the control: the same circle finds it and the gate hears it, so the particle's
// silence is not due to a check that sees nothing.
TEST(ParticleBody, TouchesNothingAndIsSeenOnlyByPointRayCasts) {
    // Two falling boxes, a particle and a Box2D body, pass through a trigger that hears touches; an overlap
    // circle and a point ray cast look at each of them on the way.
    Probe::log().clear();
    Fixture fx;
    // The scene names the class Probe, so it is registered before the scene is read.
    fx.registry.add<Probe>("Probe");
    fx.scene(R"({"name": "S", "objects": [
        {"name": "Gate", "position": [0, 0], "collider": {"size": [3, 0.4], "trigger": true}, "behaviours": [{"class": "Probe"}]},
        {"name": "Particle", "position": [-0.5, 1], "collider": {"size": [0.1, 0.1], "trigger": true},
         "body": {"type": "particle", "gravity_scale": 0}},
        {"name": "Box2D", "position": [0.5, 1], "collider": {"size": [0.1, 0.1], "trigger": true},
         "body": {"type": "dynamic", "gravity_scale": 0}}]})");
    fx.start("S");
    // With no gravity both boxes stay at height 1, clear of the gate, whose top is at 0.2.
    fx.run(2);
    auto overlapped = [&](engine::Vec2 at) {
        std::vector<std::string> names;
        for (engine::Collider* c : fx.current().overlapCircle(at, 0.02f)) names.push_back(c->gameObject().name());
        return names;
    };
    EXPECT_EQ(overlapped({-0.5f, 1.0f}), std::vector<std::string>{});
    EXPECT_EQ(overlapped({0.5f, 1.0f}), std::vector<std::string>{"Box2D"});
    // A count of 0 asks whether anything at all overlaps.
    EXPECT_FALSE(fx.current().overlapsMoreThan({-0.5f, 1.0f}, 0.02f, 0));
    const engine::RaycastHit hit = fx.current().raycastPoint({-0.5f, 1.0f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "Particle");
    // Sets both boxes down at the gate's middle height, each on its own side: the gate reaches
    // from -1.5 to 1.5, so -0.5 and 0.5 are well inside.
    for (const char* name : {"Particle", "Box2D"})
        fx.find(name)->setPosition({name[0] == 'P' ? -0.5f : 0.5f, 0.0f, 0.0f});
    fx.run(5);
    int particleTouches = 0, box2dTouches = 0;
    for (const std::string& e : Probe::log()) {
        particleTouches += e.ends_with("trigger Particle");
        box2dTouches += e.ends_with("trigger Box2D");
    }
    EXPECT_EQ(particleTouches, 0);
    // One, although the box stays in the gate for five frames: the touch is told when it begins,
    // not on each tick.
    EXPECT_EQ(box2dTouches, 1);
}

}  // namespace
