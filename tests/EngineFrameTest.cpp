// The frame order, object lifetimes, finds, time scale and scene loads of the engine.

#include <gtest/gtest.h>

#include <algorithm>

#include "Fixture.h"
#include "Probe.h"

using testing_support::Fixture;
using testing_support::Probe;

namespace {

// Gives each test its own engine in fx and two templates whose Probe behaviour logs what happens
// as "frame:object:event". A test adds scenes as JSON, starts one, steps frames of 1/60 s with
// fx.run(), then compares the log or queries the scene.
class EngineFrame : public ::testing::Test {
protected:
    void SetUp() override {
        // The log is static and outlives a test. Frame numbers begin again at 0 each time, so
        // entries left by an earlier test would match this one's.
        Probe::log().clear();
        fx.registry.add<Probe>("Probe");
        fx.templates(R"({"templates": [
            {"name": "B", "behaviours": [{"class": "Probe"}]},
            {"name": "Spawner", "behaviours": [{"class": "Probe", "fields": {"spawn": "B"}}]}
        ]})");
    }
    std::vector<std::string> entriesOfFrame(int frame) const {
        std::vector<std::string> out;
        // The colon belongs to the prefix: without it, frame 1 would also collect the entries of
        // frames 10 to 19.
        const std::string prefix = std::to_string(frame) + ":";
        for (const auto& e : Probe::log())
            if (e.rfind(prefix, 0) == 0) out.push_back(e);
        return out;
    }
    Fixture fx;
};

TEST_F(EngineFrame, MomentsRunInFrameOrderAndCopiesStepFromTheNextFrame) {
    fx.scene(R"({"name": "S", "objects": [{"template": "Spawner", "name": "A"}]})");
    fx.start("S");
    // Creating and enabling happen while the scene is started, before any frame has run, so they
    // carry frame number 0.
    EXPECT_EQ(entriesOfFrame(0), (std::vector<std::string>{"0:A:create", "0:A:enable"}));
    fx.run(1);  // 1/60 s owes no physics tick yet; B is copied during A's frame step
    // B has no start or update here: it is copied during the update pass, after this frame's
    // starts are over.
    EXPECT_EQ(entriesOfFrame(1), (std::vector<std::string>{"1:A:start", "1:A:update", "1:B:create", "1:B:enable"}));
    fx.run(1);  // the first tick: only started objects get a physics step; B starts, then both step
    EXPECT_EQ(entriesOfFrame(2), (std::vector<std::string>{"2:A:physics", "2:B:start", "2:A:update", "2:B:update"}));
}

// Here B is copied while the start pass is still running, so that pass picks it up before A's
// first update. B still has no update in frame 1, since a copy takes its first frame step in the
// following frame.
TEST_F(EngineFrame, ObjectsCopiedDuringStartStartInTheSamePass) {
    // Adds to the templates from SetUp rather than replacing them: Builder still finds "B" to
    // copy.
    fx.templates(
        R"({"templates": [{"name": "Builder", "behaviours": [{"class": "Probe", "fields": {"spawn": "B", "spawnInStart": true}}]}]})");
    fx.scene(R"({"name": "S", "objects": [{"template": "Builder", "name": "A"}]})");
    fx.start("S");
    fx.run(1);
    EXPECT_EQ(entriesOfFrame(1),
              (std::vector<std::string>{"1:A:start", "1:B:create", "1:B:enable", "1:B:start", "1:A:update"}));
}

// Physics ticks are owed by scaled time, while frame steps come once per run frame whatever the
// scale. At scale 0 the updates therefore go on and only the ticks stop.
TEST_F(EngineFrame, FixedTicksFollowScaledTimeAndStopAtTimeScaleZero) {
    fx.scene(R"({"name": "S", "objects": [{"template": "B", "name": "A"}]})");
    fx.start("S");
    fx.run(60);
    EXPECT_EQ(Probe::count("60:A:update"), 1);
    int ticks = 0;
    for (const auto& e : Probe::log()) ticks += e.ends_with(":physics");
    EXPECT_EQ(ticks, 50);  // one second of 0.02 s ticks
    fx.session->engine().setTimeScale(0.0f);
    // Drops the 60 moving frames so that the counts below cover only the 30 still ones.
    Probe::log().clear();
    fx.run(30);
    int updates = 0, physics = 0;
    for (const auto& e : Probe::log()) {
        updates += e.ends_with(":update");
        physics += e.ends_with(":physics");
    }
    EXPECT_EQ(updates, 30);
    EXPECT_EQ(physics, 0);
    EXPECT_FLOAT_EQ(fx.session->engine().frameTime(), 0.0f);
}

// Compares removal at once, at the end of the frame and after a delay, by what finds return and by
// which updates are still logged.
TEST_F(EngineFrame, TheThreeKindsOfDestroy) {
    fx.scene(R"({"name": "S", "objects": [{"template": "B", "name": "Now"}, {"template": "B", "name": "AtEnd"},
                                           {"template": "B", "name": "Later"}]})");
    fx.start("S");
    fx.run(1);
    engine::Scene& scene = fx.current();
    engine::GameObject* now = scene.find("Now");
    // Taken while the object lives. A ref can be asked about later and then yields null, which a
    // raw pointer cannot tell.
    const engine::ObjectRef nowRef = engine::Scene::ref(now);
    scene.destroy(*now);
    EXPECT_EQ(scene.find("Now"), nullptr);
    EXPECT_EQ(scene.get(nowRef), nullptr);
    // Reads through the old pointer, so a destroyed object's memory has to last beyond destroy()
    // itself.
    EXPECT_FALSE(now->alive());

    scene.destroyAtEndOfFrame(*scene.find("AtEnd"));
    EXPECT_NE(scene.find("AtEnd"), nullptr);  // lives on until the frame ends
    scene.destroyAfter(*scene.find("Later"), 0.04f);
    Probe::log().clear();
    fx.run(1);
    EXPECT_EQ(Probe::count("2:Now:update"), 0);
    // An object marked between frames still gets the whole next frame, update included, and goes
    // when that frame ends.
    EXPECT_EQ(Probe::count("2:AtEnd:update"), 1);
    EXPECT_EQ(fx.current().find("AtEnd"), nullptr);
    EXPECT_NE(fx.current().find("Later"), nullptr);
    fx.run(1);
    EXPECT_NE(fx.current().find("Later"), nullptr);  // 2/60 s < 0.04 s
    fx.run(1);
    // Third frame since the request: 3/60 s = 0.05 s, which is past 0.04 s.
    EXPECT_EQ(fx.current().find("Later"), nullptr);
    EXPECT_EQ(fx.current().objects().size(), 0u);
}

TEST_F(EngineFrame, TimedRemovalsGoWhenTheirTimeComesWhateverTheOrderTheyWereAskedIn) {
    // Asked for out of order, one asked again for later (which changes nothing) and one for sooner.
    fx.scene(R"({"name": "S", "objects": [{"template": "B", "name": "A"}, {"template": "B", "name": "B"},
                                           {"template": "B", "name": "C"}, {"template": "B", "name": "D"}]})");
    fx.start("S");
    fx.run(1);
    engine::Scene& scene = fx.current();
    scene.destroyAfter(*scene.find("A"), 0.09f);  // 6 frames of 1/60 s
    scene.destroyAfter(*scene.find("B"), 0.02f);  // 2
    scene.destroyAfter(*scene.find("C"), 0.06f);  // 4
    scene.destroyAfter(*scene.find("C"), 0.2f);   // later than asked: still 4
    scene.destroyAfter(*scene.find("D"), 0.2f);
    // Of two requests for one object the earlier time wins, so D goes after one frame and its 0.2
    // s no longer counts.
    scene.destroyAtEndOfFrame(*scene.find("D"));  // sooner: this frame
    const std::string names[] = {"A", "B", "C", "D"};
    // Lists the survivors in the fixed order of names, so one string shows the whole state after a
    // frame.
    auto left = [&] {
        std::string out;
        for (const std::string& n : names)
            if (fx.current().find(n)) out += n;
        return out;
    };
    // One element per frame: D is gone after the 1st, B after the 2nd (0.033 s >= 0.02 s), C after
    // the 4th (0.067 s >= 0.06 s) and A after the 6th (0.1 s >= 0.09 s). The 7th frame runs with
    // nothing left to remove.
    const std::string expected[] = {"ABC", "AC", "AC", "A", "A", "", ""};
    for (const std::string& e : expected) {
        fx.run(1);
        EXPECT_EQ(left(), e);
    }
}

// Two objects share the name "First" and three the tag "T", one of them inactive, so each find has
// to choose.
TEST_F(EngineFrame, FindsSeeOnlyActiveLivingObjectsEarliestFirst) {
    fx.scene(R"({"name": "S", "objects": [
        {"name": "Hidden", "tag": "T", "active": false},
        {"name": "First", "tag": "T"}, {"name": "Second", "tag": "T"}, {"name": "First", "tag": "U"}]})");
    fx.start("S");
    engine::Scene& scene = fx.current();
    EXPECT_EQ(scene.find("Hidden"), nullptr);
    EXPECT_EQ(scene.findWithTag("T")->name(), "First");
    EXPECT_EQ(scene.find("First")->tag(), "T");
    ASSERT_EQ(scene.findAllWithTag("T").size(), 2u);
    scene.destroy(*scene.findWithTag("T"));
    EXPECT_EQ(scene.findWithTag("T")->name(), "Second");
    // With the earlier "First" destroyed, the name now leads to the later one, tagged "U".
    EXPECT_EQ(scene.find("First")->tag(), "U");
    scene.findIncludingInactive("Hidden")->setActive(true);
    // Once active, Hidden comes ahead of Second: the order is that of the scene's list, not of
    // activation.
    EXPECT_EQ(scene.findWithTag("T")->name(), "Hidden");
}

TEST_F(EngineFrame, InactiveObjectsStartWhenActivated) {
    fx.scene(R"({"name": "S", "objects": [{"template": "B", "name": "A", "active": false}]})");
    fx.start("S");
    fx.run(3);
    // An inactive object is created with its scene, but is neither enabled nor started while it
    // stays inactive.
    EXPECT_EQ(Probe::log(), (std::vector<std::string>{"0:A:create"}));
    fx.find("A")->setActive(true);
    fx.run(1);
    // Enabling happens inside setActive(), between frames, so it bears the number of the last
    // frame run, 3. Frame 4 also owes a physics tick (4/60 s passes 0.06 s), but ticks come before
    // starts, so A has no physics entry.
    EXPECT_EQ(Probe::log(), (std::vector<std::string>{"0:A:create", "3:A:enable", "4:A:start", "4:A:update"}));
}

/// Asks for a scene load in its first frame step and keeps stepping.
class Loader : public engine::Behaviour {
public:
    std::string target;
    // Lets the scene's JSON set target through "fields", as the test below does with "Two".
    void fields(engine::FieldVisitor& v) override { HOPSHOT_FIELD(v, Public, target); }
    void update() override {
        // Stops the clock before asking for the load, so that a time scale of 1 afterwards can
        // only come from the load resetting it.
        engine().setTimeScale(0.0f);
        engine().loadScene(target);
    }
};

TEST_F(EngineFrame, SceneLoadTakesEffectAfterTheFrameAndResetsTheTimeScale) {
    fx.registry.add<Loader>("Loader");
    fx.scene(
        R"({"name": "One", "objects": [{"name": "L", "behaviours": [{"class": "Loader", "fields": {"target": "Two"}}]},
                                             {"template": "B", "name": "After"}]})");
    fx.scene(R"({"name": "Two", "objects": [{"template": "B", "name": "InTwo"}]})");
    fx.start("One");
    fx.run(1);
    // After is listed behind L, so its step comes once the load has been asked for, and it still
    // runs.
    EXPECT_EQ(Probe::count("1:After:update"), 1);  // the frame finishes in the old scene
    EXPECT_EQ(fx.current().name(), "Two");
    EXPECT_EQ(fx.current().find("After"), nullptr);
    EXPECT_FLOAT_EQ(fx.session->engine().timeScale(), 1.0f);
    const auto& loads = fx.session->engine().sceneLoads();
    // The first load is the one made by start(); the second is the Loader's.
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[1].frame, 1);
    EXPECT_EQ(loads[1].scene, "Two");
    fx.run(1);
    // Frame numbers carry on across a load: the new scene's first step is in frame 2, not 1.
    EXPECT_EQ(Probe::count("2:InTwo:update"), 1);
}

// With the time scale at 0, frames still run but the picture must not change. New states and turns
// are accepted at once and shown only when time passes again.
TEST_F(EngineFrame, AStillClockHoldsAnAnimationsFrameAndFacingAndLeavesOutWhatIsMadeMeanwhile) {
    fx.animations(R"({"animations": [{"name": "walker", "states": {
        "0": {"frames": ["coin_0", "coin_1", "coin_2", "coin_3"], "fps": 10, "loop": true},
        "1": {"frames": ["spikes"], "fps": 10, "loop": false}}}]})");
    fx.templates(R"({"templates": [{"name": "Walker", "sprite": {"name": "coin_0"}, "animator": {"set": "walker"}}]})");
    fx.scene(R"({"name": "S", "objects": [{"template": "Walker", "name": "W"}, {"template": "B", "name": "Early"}]})");
    fx.start("S");
    fx.run(1);
    engine::GameObject& walker = *fx.current().find("W");
    EXPECT_FALSE(fx.current().find("Early")->madeWhileStill());  // made before the clock ever ran
    fx.run(5);
    // A copy of the name, to compare with after the still frames.
    const std::string before = walker.sprite()->sprite();

    fx.session->engine().setTimeScale(0.0f);
    // Lets one frame pass with the clock stopped before anything is changed.
    fx.run(1);
    engine::writeState(walker.animator(), 1);
    walker.sprite()->setFlipX(true);
    engine::GameObject& made = *fx.current().instantiate(*fx.content.findTemplate("B"), {}, 0.0f);
    // At 10 frames per second these 20 frames (0.33 s) would move the animation on about three
    // pictures if time were passing.
    fx.run(20);
    EXPECT_EQ(walker.sprite()->sprite(), before) << "a new state showed while no time passed";
    EXPECT_FALSE(walker.sprite()->drawnFlipX()) << "a turn showed while no time passed";
    // flipX() gives the facing asked for, drawnFlipX() the one shown; they differ until the clock
    // runs.
    EXPECT_TRUE(walker.sprite()->flipX());
    EXPECT_TRUE(made.madeWhileStill());

    fx.session->engine().setTimeScale(1.0f);
    fx.run(1);
    EXPECT_EQ(walker.sprite()->sprite(), "spikes");
    EXPECT_TRUE(walker.sprite()->drawnFlipX());
    // One frame of passing time clears the mark, so it tells only of objects made since the clock
    // stopped.
    EXPECT_FALSE(made.madeWhileStill());
}

}  // namespace
