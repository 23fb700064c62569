// The window loop as a player meets it: the first window fits the display, the frame function runs the
// game one frame at a time, closing the window quits with the store on disk, F11's choice is kept, and a
// map code opens on the shared level's screen.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Fixture.h"
#include "MenuWorld.h"
#include "app/WindowPlacement.h"
#include "app/WindowRunner.h"
#include "engine/Engine.h"
#include "engine/FileSettingsStore.h"
#include "engine/Scene.h"
#include "levels/MapCode.h"

namespace {

TEST(WindowPlacement, TheFirstWindowFitsTheDisplayKeepingItsShape) {
    struct Case {
        SDL_Rect usable;
        SDL_Rect window;
    };
    const Case cases[] = {
        {{0, 0, 1366, 768}, {489, 38, 388, 691}},        // a laptop: 90% of the height
        {{0, 27, 1366, 741}, {496, 64, 374, 666}},       // ... under a top panel
        {{0, 0, 1920, 1080}, {690, 60, 540, 960}},       // room enough: the design size
        {{1920, 0, 2560, 1440}, {2930, 240, 540, 960}},  // a second display
        {{0, 0, 400, 1000}, {20, 180, 360, 640}},        // narrow: 90% of the width
        {{0, 0, 640, 480}, {185, 0, 270, 480}},          // tiny: never below the minimum
    };
    for (const Case& c : cases) {
        const SDL_Rect got = app::WindowPlacement::fit(c.usable).rect;
        SCOPED_TRACE(std::to_string(c.usable.w) + "x" + std::to_string(c.usable.h));
        EXPECT_EQ(got.x, c.window.x);
        EXPECT_EQ(got.y, c.window.y);
        EXPECT_EQ(got.w, c.window.w);
        EXPECT_EQ(got.h, c.window.h);
        EXPECT_NEAR(static_cast<double>(got.w) / got.h, 9.0 / 16.0, 0.005);
    }
}

/// SDL's offscreen driver asked for by name, as a window would open on a real display; the software
/// renderer, as where there is no GPU (the GPU drivers keep memory the leak checker would report).
class WindowRunnerTest : public ::testing::Test {
protected:
    WindowRunnerTest()
        : folder(std::filesystem::temp_directory_path() / ("hopshot-runner-" + std::to_string(::getpid()))) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        std::filesystem::create_directories(folder);
        fx.scene(R"({"name": "S"})");
        fx.content.validate(fx.registry);
        options.content = HOPSHOT_CONTENT_DIR;
        options.scene = "S";
        options.store = folder / "settings.txt";
        options.vsync = false;
    }
    ~WindowRunnerTest() override {
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_RENDER_DRIVER");
        std::filesystem::remove_all(folder);
    }
    static void push(Uint32 type, SDL_Keycode key = SDLK_UNKNOWN) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }

    std::filesystem::path folder;
    testing_support::Fixture fx;
    app::Options options;
};

TEST_F(WindowRunnerTest, FramesRunOneAtATimeAndClosingTheWindowQuitsWithTheStoreSaved) {
    engine::FileSettingsStore store(*options.store);
    app::WindowRunner runner(options, fx.content, fx.registry, store);
    ASSERT_EQ(runner.open(), 0);
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(runner.frame());
        EXPECT_EQ(runner.engine().frame(), i);
    }
    push(SDL_KEYDOWN, SDLK_F11);
    ASSERT_TRUE(runner.frame());
    push(SDL_QUIT);
    EXPECT_FALSE(runner.frame()) << "the window closed";
    EXPECT_EQ(engine::FileSettingsStore(*options.store).get("Window_FullScreen"), 1) << "on disk before the loop ends";
}

TEST_F(WindowRunnerTest, TheLastFullScreenChoiceIsKeptUnlessAFlagSaysOtherwise) {
    engine::FileSettingsStore store(*options.store);
    store.set("Window_FullScreen", 1);
    struct Case {
        std::optional<bool> flag;
        bool full;
    };
    for (const Case c : {Case{std::nullopt, true}, Case{false, false}, Case{true, true}}) {
        options.fullScreen = c.flag;
        app::WindowRunner runner(options, fx.content, fx.registry, store);
        ASSERT_EQ(runner.open(), 0);
        EXPECT_EQ(runner.fullScreen(), c.full);
        push(SDL_KEYDOWN, SDLK_q);
        EXPECT_TRUE(runner.frame());
    }
}

TEST_F(WindowRunnerTest, CtrlQQuitsFromAnywhere) {
    engine::FileSettingsStore store(*options.store);
    app::WindowRunner runner(options, fx.content, fx.registry, store);
    ASSERT_EQ(runner.open(), 0);
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_q;
    e.key.keysym.mod = KMOD_RCTRL;
    SDL_PushEvent(&e);
    EXPECT_EQ(runner.run(), 0);
    EXPECT_LE(runner.engine().frame(), 1);
}

// The window opens a map code on the shared level's screen, where headless --map plays it at once; a bad
// code stops start-up before the window opens.
TEST_F(WindowRunnerTest, AMapCodeOpensOnTheSharedLevelsScreenAndABadOneStopsStartUp) {
    engine::FileSettingsStore store(*options.store);
    options.scene.reset();
    options.map = levels::encodeMap(levels::builtInDesign(4));
    {
        app::WindowRunner runner(options, testing_support::realContent(), testing_support::gameRegistry(), store);
        ASSERT_EQ(runner.open(), 0);
        ASSERT_TRUE(runner.frame());
        EXPECT_EQ(runner.engine().scene().name(), "MapLink");
    }
    options.map = "1AAAA";
    app::WindowRunner runner(options, testing_support::realContent(), testing_support::gameRegistry(), store);
    EXPECT_EQ(runner.open(), 2);
}

}  // namespace
