// The one lifecycle every platform reports: the engine tells the scene once per change and holds the sound,
// SDL's window and app events become it, and headless scripts drive it with focus lines.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Fixture.h"
#include "WindowSupport.h"
#include "app/InputScript.h"
#include "app/WindowInput.h"
#include "engine/sdl/SdlLifecycle.h"

using testing_support::Fixture;

namespace {

/// Notes every lifecycle event with its frame, and plays a clip each frame.
class LifecycleProbe : public engine::Behaviour {
public:
    // The entries are static because the probe is created by the engine from its registered name.
    // They outlive each test, so the fixture's constructor clears them.
    static std::vector<std::string>& heard() {
        static std::vector<std::string> entries;
        return entries;
    }
    void onLifecycle(engine::Lifecycle event) override {
        heard().push_back(std::to_string(engine().frame()) +
                          (event == engine::Lifecycle::Suspended ? " suspended" : " resumed"));
    }
    // With one clip asked for per frame, the number of clips that were played tells how many
    // frames were audible.
    void update() override { engine().audio().play("But"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    // The class has to be registered before the scene that names it is started. One frame is run
    // here, so each test begins with frame 1 done and one clip already played; the first frame a
    // test runs itself is frame 2.
    LifecycleTest() {
        LifecycleProbe::heard().clear();
        fx.registry.add<LifecycleProbe>("LifecycleProbe");
        fx.scene(R"({"name": "S", "objects": [{"name": "Probe", "behaviours": [{"class": "LifecycleProbe"}]}]})");
        fx.start("S");
        fx.run(1);
    }
    engine::Engine& game() { return fx.session->engine(); }
    Fixture fx;
};

TEST_F(LifecycleTest, TheSceneHearsEachChangeOnceAtTheNextFrameAndSoundWaitsMeanwhile) {
    game().setSuspended(true);
    game().setSuspended(true);  // a second report of the same state
    EXPECT_TRUE(game().suspended());
    EXPECT_TRUE(fx.session->log().soundPaused) << "sound stops at once, not a frame later";
    // Frames 2, 3 and 4 pass while suspended, yet the probe may note the change on frame 2 only.
    fx.run(3);
    game().setSuspended(false);
    fx.run(1);
    game().setSuspended(true);
    // The state at the next frame is the same as at the last one, so frame 6 must bring neither
    // event, and its clip must play.
    game().setSuspended(false);  // away and back between two frames: nothing to hear
    fx.run(1);
    EXPECT_EQ(LifecycleProbe::heard(), (std::vector<std::string>{"2 suspended", "5 resumed"}));
    EXPECT_EQ(fx.clips("But"), 3) << "frames 1, 5 and 6 play; the three suspended ones are silent";
}

TEST_F(LifecycleTest, InactiveObjectsDoNotHear) {
    // Deactivating comes before the change, so the object is already inactive when the scene is
    // told on the next frame.
    fx.find("Probe")->setActive(false);
    game().setSuspended(true);
    fx.run(1);
    EXPECT_TRUE(LifecycleProbe::heard().empty());
}

TEST(SdlLifecycle, WindowAndAppEventsSuspendUntilAllOfThemAreOver) {
    // The events are zeroed and filled by hand with just the fields that matter here, so the test
    // needs no real window or event queue.
    auto window = [](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    };
    auto app = [](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        return e;
    };
    // Each step pairs an event with the state expected straight after it. No frame runs in
    // between, so the engine's flag has to change at once.
    struct Step {
        SDL_Event event;
        bool suspendedAfter;
    };
    struct Case {
        const char* label;
        std::vector<Step> steps;
    };
    // Several reasons to be suspended can overlap, and the game resumes only when the last is
    // gone. In the minimised case, being restored is not enough because focus is still lost; in
    // the background case, resuming waits until the foreground has actually been entered.
    const Case cases[] = {
        {"focus", {{window(SDL_WINDOWEVENT_FOCUS_LOST), true}, {window(SDL_WINDOWEVENT_FOCUS_GAINED), false}}},
        {"minimised, restored, then focused",
         {{window(SDL_WINDOWEVENT_MINIMIZED), true},
          {window(SDL_WINDOWEVENT_FOCUS_LOST), true},
          {window(SDL_WINDOWEVENT_RESTORED), true},
          {window(SDL_WINDOWEVENT_FOCUS_GAINED), false}}},
        {"hidden (a browser tab out of sight)",
         {{window(SDL_WINDOWEVENT_HIDDEN), true}, {window(SDL_WINDOWEVENT_SHOWN), false}}},
        {"background",
         {{app(SDL_APP_WILLENTERBACKGROUND), true},
          {app(SDL_APP_DIDENTERBACKGROUND), true},
          {app(SDL_APP_WILLENTERFOREGROUND), true},
          {app(SDL_APP_DIDENTERFOREGROUND), false}}},
        {"other events change nothing",
         {{window(SDL_WINDOWEVENT_MOVED), false},
          {app(SDL_KEYDOWN), false},
          {window(SDL_WINDOWEVENT_FOCUS_LOST), true},
          {window(SDL_WINDOWEVENT_SIZE_CHANGED), true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case gets its own engine and lifecycle object, since the last one ends suspended
        // and the reasons gathered in one case must not reach the next.
        Fixture fx;
        fx.scene(R"({"name": "S"})");
        fx.start("S");
        engine::SdlLifecycle lifecycle(fx.session->engine());
        for (size_t i = 0; i < c.steps.size(); ++i) {
            lifecycle.handle(c.steps[i].event);
            EXPECT_EQ(fx.session->engine().suspended(), c.steps[i].suspendedAfter) << "after event " << i + 1;
        }
    }
}

TEST(SdlLifecycle, TheWindowsInputPassesItsEventsOn) {
    Fixture fx;
    fx.scene(R"({"name": "S"})");
    fx.content.validate(fx.registry);
    // The rig brings its own game, the one that is started and checked here. The fixture only
    // supplies the content and the registry and never starts a session.
    testing_support::AdvertRig rig(fx.content, fx.registry);
    rig.game.startScene("S");
    app::WindowInput input(rig.game, rig.ads);
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input.handle(lost, 1.0f, {540, 960});
    // The flag is read without running a frame, so the input must hand the event on while it
    // handles it.
    EXPECT_TRUE(rig.game.suspended());
}

TEST(InputScript, FocusLinesAreLifecycleEvents) {
    const auto lines = app::parseInputScript("2 focus-lost\n4 focus-gained\n", "in.txt");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].kind, app::InputLine::Kind::FocusLost);
    EXPECT_EQ(lines[0].frame, 2);
    EXPECT_EQ(lines[1].kind, app::InputLine::Kind::FocusGained);
    // A focus line takes nothing after its keyword, so the extra word makes the parser throw.
    EXPECT_THROW(app::parseInputScript("3 focus-lost now\n", "in.txt"), std::runtime_error);
    // An unknown keyword is an error as well. Were it skipped, a mistyped script would run without
    // its event and seem to work.
    EXPECT_THROW(app::parseInputScript("3 focus\n", "in.txt"), std::runtime_error);
}

}  // namespace
