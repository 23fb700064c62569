// The window's events as the game sees them: the mouse and fingers as touches, Escape and Back as the Back
// key, and the keyboard shortcuts as touches that begin on the buttons they stand for.

#include <gtest/gtest.h>

#include "Fixture.h"
#include "WindowSupport.h"
#include "app/WindowInput.h"
#include "engine/TouchHit.h"

namespace {

using app::WindowInput;
using engine::TouchPhase;

constexpr const char* kButtons = R"({"name": "Buttons", "objects": [
    {"name": "But_Jump", "position": [1.8, -4], "sprite": {"name": "btn_jump", "layer": 50}, "collider": {"size": [0.9, 0.9], "ui": true}},
    {"name": "But_Attack", "position": [0.6, -4], "sprite": {"name": "btn_attack", "layer": 50}, "collider": {"size": [0.9, 0.9], "ui": true}},
    {"name": "But_Run", "position": [-1.8, -4], "sprite": {"name": "btn_run", "layer": 50}, "collider": {"size": [0.9, 0.9], "ui": true}},
    {"name": "But_Pause", "position": [2.3, 4.6], "sprite": {"name": "btn_pause", "layer": 50}, "collider": {"size": [0.6, 0.6], "ui": true}},
    {"name": "But_Play", "active": false, "position": [0, 0], "sprite": {"name": "btn_play", "layer": 61}, "collider": {"size": [1, 1], "ui": true}},
    {"name": "Floor", "position": [0, -2], "sprite": {"name": "Block_3"}, "collider": {"size": [5, 0.4]}}
  ]})";

SDL_Event keyEvent(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event mouseEvent(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event fingerEvent(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class WindowInputTest : public ::testing::Test {
protected:
    WindowInputTest() {
        fx.scene(kButtons);
        fx.content.validate(fx.registry);
        rig = std::make_unique<testing_support::AdvertRig>(fx.content, fx.registry);
        rig->game.startScene("Buttons");
        input = std::make_unique<WindowInput>(rig->game, rig->ads);
    }
    void send(const SDL_Event& e) { input->handle(e, 1.0f, {540, 960}); }
    engine::Input& frame() {
        rig->game.step(1.0 / 60.0);
        return rig->game.input();
    }
    std::string hitName(const engine::Touch& touch) {
        const engine::RaycastHit hit = engine::raycastTouch(rig->game.scene(), touch);
        engine::GameObject* object = rig->game.scene().get(hit.object);
        return object ? object->name() : "";
    }

    testing_support::Fixture fx;
    std::unique_ptr<testing_support::AdvertRig> rig;
    std::unique_ptr<WindowInput> input;
};

TEST_F(WindowInputTest, ShortcutKeysBeginATouchOnTheirButtonAndEndItOnRelease) {
    const std::pair<SDL_Keycode, const char*> cases[] = {
        {SDLK_SPACE, "But_Jump"}, {SDLK_x, "But_Attack"}, {SDLK_z, "But_Run"},   {SDLK_LEFT, "But_Run"},
        {SDLK_RIGHT, "But_Run"},  {SDLK_UP, "But_Run"},   {SDLK_DOWN, "But_Run"}, {SDLK_p, "But_Pause"},
    };
    for (const auto& [key, button] : cases) {
        EXPECT_EQ(WindowInput::shortcutButton(key), button);
        send(keyEvent(SDL_KEYDOWN, key));
        engine::Input& in = frame();
        ASSERT_EQ(in.touchCount(), 1) << button;
        EXPECT_EQ(in.touch(0).phase, TouchPhase::Began) << button;
        EXPECT_EQ(hitName(in.touch(0)), button);
        send(keyEvent(SDL_KEYDOWN, key, true));  // held: the key repeats, the touch stays
        EXPECT_EQ(frame().touch(0).phase, TouchPhase::Stationary) << button;
        EXPECT_EQ(frame().touchCount(), 1) << button;
        send(keyEvent(SDL_KEYUP, key));
        EXPECT_EQ(frame().touch(0).phase, TouchPhase::Ended) << button;
        EXPECT_EQ(frame().touchCount(), 0) << button;
    }
    EXPECT_EQ(WindowInput::shortcutButton(SDLK_a), "");
}

TEST_F(WindowInputTest, EnterPressesPlayOnlyWhileItIsShown) {
    send(keyEvent(SDL_KEYDOWN, SDLK_RETURN));
    EXPECT_EQ(frame().touchCount(), 0) << "the hidden play button is not pressed";
    send(keyEvent(SDL_KEYUP, SDLK_RETURN));
    rig->game.scene().findIncludingInactive("But_Play")->setActive(true);
    send(keyEvent(SDL_KEYDOWN, SDLK_RETURN));
    engine::Input& in = frame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(hitName(in.touch(0)), "But_Play");
}

TEST_F(WindowInputTest, EscapeAndBackAreTheBackKey) {
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        send(keyEvent(SDL_KEYDOWN, key));
        EXPECT_TRUE(frame().backPressed());
        EXPECT_FALSE(frame().backPressed()) << "once per press";
        send(keyEvent(SDL_KEYUP, key));
    }
    EXPECT_EQ(frame().touchCount(), 0);
}

TEST_F(WindowInputTest, MouseIsATouchThatBeginsMovesAndEnds) {
    send(mouseEvent(SDL_MOUSEBUTTONDOWN, 100, 200));
    engine::Input& in = frame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(in.touch(0).position, (engine::Vec2{100, 200}));
    send(mouseEvent(SDL_MOUSEMOTION, 130, 210));
    EXPECT_EQ(frame().touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(rig->game.input().touch(0).position, (engine::Vec2{130, 210}));
    send(mouseEvent(SDL_MOUSEBUTTONUP, 130, 210));
    EXPECT_EQ(frame().touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(frame().touchCount(), 0);

    // On a high-density screen window coordinates are scaled to renderer pixels.
    input->handle(mouseEvent(SDL_MOUSEBUTTONDOWN, 100, 200), 2.0f, {1080, 1920});
    EXPECT_EQ(frame().touch(0).position, (engine::Vec2{200, 400}));
    send(mouseEvent(SDL_MOUSEBUTTONUP, 100, 200));
}

TEST_F(WindowInputTest, FingersAreTouchesAndTheirMouseCopiesAreDropped) {
    send(fingerEvent(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
    send(mouseEvent(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_TOUCH_MOUSEID));  // SDL's copy of the same finger
    send(fingerEvent(SDL_FINGERDOWN, 78, 0.1f, 0.9f));
    engine::Input& in = frame();
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.touch(0).position, (engine::Vec2{270, 240}));
    EXPECT_EQ(in.touch(1).position, (engine::Vec2{54, 864}));
    EXPECT_NE(in.touch(0).fingerId, in.touch(1).fingerId);
    send(fingerEvent(SDL_FINGERMOTION, 77, 0.5f, 0.5f));
    send(fingerEvent(SDL_FINGERUP, 78, 0.1f, 0.9f));
    engine::Input& next = frame();
    ASSERT_EQ(next.touchCount(), 2);
    EXPECT_EQ(next.touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(next.touch(0).position, (engine::Vec2{270, 480}));
    EXPECT_EQ(next.touch(1).phase, TouchPhase::Ended);
}

TEST_F(WindowInputTest, WindowEventsBecomeActions) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(input->handle(quit, 1.0f, {540, 960}), WindowInput::Action::Quit);
    EXPECT_EQ(input->handle(keyEvent(SDL_KEYDOWN, SDLK_F11), 1.0f, {540, 960}), WindowInput::Action::ToggleFullScreen);
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    EXPECT_EQ(input->handle(resized, 1.0f, {540, 960}), WindowInput::Action::Resized);
}

}  // namespace
