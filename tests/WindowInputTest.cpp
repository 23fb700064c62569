// The window's events as the game sees them: the mouse and fingers as touches, Escape and Back as the Back
// key, and the keyboard shortcuts as touches that begin on the buttons they stand for.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <future>

#include <optional>

#include "Fixture.h"
#include "TempFolder.h"
#include "WindowSupport.h"
#include "app/WindowInput.h"
#include "engine/TouchHit.h"
#include "engine/sdl/SdlRenderer.h"
#include "player/Character.h"

namespace {

using app::WindowInput;
using engine::TouchPhase;

// The buttons stand apart, so a ray through a touch on one hits that one alone. But_Play starts
// inactive, for the test that shows it midway, and Floor has a collider without "ui", which makes
// it something a touch can hit that is no button.
constexpr const char* kButtons = R"({"name": "Buttons", "objects": [
    {"name": "But_Jump", "position": [1.8, -4], "sprite": {"name": "btn_jump", "layer": 50}, "collider": {"size": [0.9, 0.9], "ui": true}},
    {"name": "But_Attack", "position": [0.6, -4], "sprite": {"name": "btn_attack", "layer": 50}, "collider": {"size": [0.9, 0.9], "ui": true}},
    {"name": "But_Run", "position": [-1.8, -4], "sprite": {"name": "btn_run", "layer": 50}, "collider": {"size": [0.9, 0.9], "ui": true}},
    {"name": "But_Pause", "position": [2.3, 4.6], "sprite": {"name": "btn_pause", "layer": 50}, "collider": {"size": [0.6, 0.6], "ui": true}},
    {"name": "But_Play", "active": false, "position": [0, 0], "sprite": {"name": "btn_play", "layer": 61}, "collider": {"size": [1, 1], "ui": true}},
    {"name": "Floor", "position": [0, -2], "sprite": {"name": "Block_3"}, "collider": {"size": [5, 0.4]}}
  ]})";

// The event starts zeroed, so no modifier key is held unless a test sets `keysym.mod` itself.
// `repeat` marks the copies SDL sends while a key stays down.
SDL_Event keyEvent(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// SDL_Event is a union and motion and button events lay out their fields differently, so only the
// member that matches `type` may be filled. A `which` of 0 stands for a real mouse;
// SDL_TOUCH_MOUSEID marks the copy SDL makes of a finger.
SDL_Event mouseEvent(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        // Motion counts as a drag: the left button is reported as held.
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// SDL gives finger positions as fractions of the window, so x and y run from 0 to 1: 0.5, 0.25 in
// a window of 540 by 960 is the pixel 270, 240.
SDL_Event fingerEvent(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Runs the Buttons scene without a window: a test hands SDL events to WindowInput with send(),
// then steps the game with frame() and reads the touches that come out. The rig is built from the
// fixture's content and the input from the rig's game and adverts, so the members are declared in
// that order and destroyed in reverse.
class WindowInputTest : public ::testing::Test {
protected:
    WindowInputTest() {
        fx.scene(kButtons);
        // The scene has to be added before the content is validated, and validated before the rig
        // starts it.
        fx.content.validate(fx.registry);
        rig = std::make_unique<testing_support::AdvertRig>(fx.content, fx.registry);
        rig->game.startScene("Buttons");
        input = std::make_unique<WindowInput>(rig->game, rig->ads);
    }
    // One window unit is one pixel here, in an output of 540 by 960. The returned action is
    // dropped; tests that need it call handle() themselves.
    void send(const SDL_Event& e) { input->handle(e, 1.0f, {540, 960}); }
    // Events sent since the last call show up in this step. The result refers to the game's own
    // input rather than a snapshot, so read it before stepping again.
    engine::Input& frame() {
        rig->game.step(1.0 / 60.0);
        return rig->game.input();
    }
    // Looks in the scene as it is now, with the same ray cast the game's controllers use. A touch
    // that hits nothing gives an empty name, which matches no button.
    std::string hitName(const engine::Touch& touch) {
        const engine::RaycastHit hit = engine::raycastTouch(rig->game.scene(), touch);
        engine::GameObject* object = rig->game.scene().get(hit.object);
        return object ? object->name() : "";
    }

    testing_support::Fixture fx;
    std::unique_ptr<testing_support::AdvertRig> rig;
    std::unique_ptr<WindowInput> input;
};

// Follows each key through a whole touch: Began, Stationary while held, Ended in the frame after
// the release, then gone. Each key is let go before the next goes down, so touch 0 is always the
// one under test.
TEST_F(WindowInputTest, ShortcutKeysBeginATouchOnTheirButtonAndEndItOnRelease) {
    const std::pair<SDL_Keycode, const char*> cases[] = {
        {SDLK_SPACE, "But_Jump"}, {SDLK_x, "But_Attack"},     {SDLK_z, "But_Run"},
        {SDLK_p, "But_Pause"},    {SDLK_ESCAPE, "But_Pause"},  // on the desktop: the pause button in a level
    };
    for (const auto& [key, button] : cases) {
        send(keyEvent(SDL_KEYDOWN, key));
        engine::Input& in = frame();
        ASSERT_EQ(in.touchCount(), 1) << button;
        EXPECT_EQ(in.touch(0).phase, TouchPhase::Began) << button;
        EXPECT_EQ(hitName(in.touch(0)), button);
        // Sent between two frames on purpose: a repeat taken for a new press would show as a
        // second touch or a second Began.
        send(keyEvent(SDL_KEYDOWN, key, true));  // held: the key repeats, the touch stays
        EXPECT_EQ(frame().touch(0).phase, TouchPhase::Stationary) << button;
        EXPECT_EQ(frame().touchCount(), 1) << button;
        send(keyEvent(SDL_KEYUP, key));
        // An ended touch is still listed for one frame, so that the game can see it end; only the
        // frame after that has a count of 0.
        EXPECT_EQ(frame().touch(0).phase, TouchPhase::Ended) << button;
        EXPECT_EQ(frame().touchCount(), 0) << button;
    }
    // These keys have no default action, so they must give neither a touch nor the Back key.
    for (SDL_Keycode unbound : {SDLK_a, SDLK_UP, SDLK_DOWN}) {
        send(keyEvent(SDL_KEYDOWN, unbound));
        EXPECT_EQ(frame().touchCount(), 0);
        EXPECT_FALSE(rig->game.input().backPressed());
        send(keyEvent(SDL_KEYUP, unbound));
    }
}

TEST_F(WindowInputTest, EnterPressesPlayOnlyWhileItIsShown) {
    send(keyEvent(SDL_KEYDOWN, SDLK_RETURN));
    EXPECT_EQ(frame().touchCount(), 0) << "the hidden play button is not pressed";
    // Enter is let go first, so that the next key-down is a fresh press made with the button
    // shown.
    send(keyEvent(SDL_KEYUP, SDLK_RETURN));
    // The button is still inactive here, hence the lookup that includes inactive objects.
    rig->game.scene().findIncludingInactive("But_Play")->setActive(true);
    send(keyEvent(SDL_KEYDOWN, SDLK_RETURN));
    engine::Input& in = frame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(hitName(in.touch(0)), "But_Play");
}

// On the desktop the choice depends on which objects are active. With Bar_Pause shown, But_Play
// wins over the pause and exit buttons; without it comes But_Pause, then But_Exit. The fourth case
// leaves But_Play shown but hides Bar_Pause, and Play is not pressed: the key falls through to
// Back. The Android case hides the same objects as the first, yet gives Back instead of But_Pause.
TEST(WindowInputKeys, EscapeAndBackPressTheShownButtonOnTheDesktopAndAreTheBackKeyOnAndroid) {
    struct Case {
        const char* label;
        std::vector<const char*> hidden;  ///< of the scene's buttons
        bool android;
        const char* pressed;  ///< nullptr: none
        bool back;
    };
    const Case cases[] = {
        {"running level", {"Bar_Pause", "But_Play"}, false, "But_Pause", false},
        {"pause panel", {}, false, "But_Play", false},
        {"level select or shop", {"Bar_Pause", "But_Play", "But_Pause"}, false, "But_Exit", false},
        {"no button for it: the Back key (the main menu hears it on Android only)",
         {"Bar_Pause", "But_Pause", "But_Exit"},
         false,
         nullptr,
         true},
        {"as on Android", {"Bar_Pause", "But_Play"}, true, nullptr, true},
    };
    for (const Case& c : cases) {
        // Both keys must act alike in every case. Each round builds its own game, so no held touch
        // or hidden button carries over to the next.
        for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
            SCOPED_TRACE(std::string(c.label) + (key == SDLK_ESCAPE ? ", Escape" : ", Back"));
            testing_support::Fixture fx;
            fx.scene(R"({"name": "S", "objects": [
                {"name": "Bar_Pause", "position": [0, 0.4]},
                {"name": "But_Play", "position": [-0.7, 1.1], "collider": {"size": [0.8, 0.8], "ui": true}},
                {"name": "But_Pause", "position": [2.4, 4.7], "collider": {"size": [0.6, 0.6], "ui": true}},
                {"name": "But_Exit", "position": [-2.4, 4.7], "collider": {"size": [0.8, 0.8], "ui": true}}]})");
            fx.content.validate(fx.registry);
            testing_support::AdvertRig rig(fx.content, fx.registry, c.android);
            rig.game.startScene("S");
            // Hidden after the scene has started and before the key arrives, since the button is
            // chosen from what is active at that moment. Every name listed must exist in the scene
            // above, as the result of find() is used unchecked.
            for (const char* name : c.hidden) rig.game.scene().find(name)->setActive(false);
            WindowInput input(rig.game, rig.ads);
            input.handle(keyEvent(SDL_KEYDOWN, key), 1.0f, {540, 960});
            rig.game.step(1.0 / 60.0);
            const engine::Input& in = rig.game.input();
            EXPECT_EQ(in.backPressed(), c.back);
            // An ASSERT, because touch(0) is read next and must exist when a button is expected.
            ASSERT_EQ(in.touchCount(), c.pressed ? 1 : 0);
            if (c.pressed) {
                engine::GameObject* hit =
                    rig.game.scene().get(engine::raycastTouch(rig.game.scene(), in.touch(0)).object);
                EXPECT_EQ(hit ? hit->name() : "", c.pressed);
            }
        }
    }
}

// These keys ask the window for something, so the answer is the returned action and no frame is
// stepped. Q without Ctrl must do nothing.
TEST_F(WindowInputTest, CtrlQQuitsAndF11SwitchesFullScreen) {
    SDL_Event ctrlQ = keyEvent(SDL_KEYDOWN, SDLK_q);
    ctrlQ.key.keysym.mod = KMOD_LCTRL;
    EXPECT_EQ(input->handle(ctrlQ, 1.0f, {540, 960}), WindowInput::Action::Quit);
    EXPECT_EQ(input->handle(keyEvent(SDL_KEYDOWN, SDLK_q), 1.0f, {540, 960}), WindowInput::Action::None);
    EXPECT_EQ(input->handle(keyEvent(SDL_KEYDOWN, SDLK_F11), 1.0f, {540, 960}), WindowInput::Action::ToggleFullScreen);
    // If repeats counted, holding F11 down would switch full screen on and off over and over.
    EXPECT_EQ(input->handle(keyEvent(SDL_KEYDOWN, SDLK_F11, true), 1.0f, {540, 960}), WindowInput::Action::None);
}

// One press is followed from Began through Moved to Ended. The position must be that of the latest
// event, in pixels from the window's top left corner.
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
    // The scale of 2 turns the window position 100, 200 into the pixel 200, 400.
    EXPECT_EQ(frame().touch(0).position, (engine::Vec2{200, 400}));
    send(mouseEvent(SDL_MOUSEBUTTONUP, 100, 200));
}

// Two fingers are down at once. SDL's mouse copy of the first lands on the same pixel, 270, 240,
// and would make a third touch if it were not told apart by its `which`.
TEST_F(WindowInputTest, FingersAreTouchesAndTheirMouseCopiesAreDropped) {
    send(fingerEvent(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
    send(mouseEvent(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_TOUCH_MOUSEID));  // SDL's copy of the same finger
    send(fingerEvent(SDL_FINGERDOWN, 78, 0.1f, 0.9f));
    engine::Input& in = frame();
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.touch(0).position, (engine::Vec2{270, 240}));
    // 0.1 of 540 is 54 and 0.9 of 960 is 864.
    EXPECT_EQ(in.touch(1).position, (engine::Vec2{54, 864}));
    // The game tells touches apart by this id, so two fingers held together must not share one.
    EXPECT_NE(in.touch(0).fingerId, in.touch(1).fingerId);
    send(fingerEvent(SDL_FINGERMOTION, 77, 0.5f, 0.5f));
    send(fingerEvent(SDL_FINGERUP, 78, 0.1f, 0.9f));
    engine::Input& next = frame();
    // The lifted finger still counts in the frame where it ends, and the first finger keeps its
    // index.
    ASSERT_EQ(next.touchCount(), 2);
    EXPECT_EQ(next.touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(next.touch(0).position, (engine::Vec2{270, 480}));
    EXPECT_EQ(next.touch(1).phase, TouchPhase::Ended);
}

// The pressed look of a button follows what lies under the touches now, not where they began: a
// drag off lets the button up and a drag back presses it again.
TEST_F(WindowInputTest, AButtonIsPressedWhileAFingerTheMouseOrAKeyIsOnIt) {
    // The middle of an object as a window pixel. Cutting off the fraction moves it by less than a
    // pixel, which keeps it well inside the collider.
    auto at = [&](const char* name) {
        const engine::Vec2 p = rig->game.scene().camera().worldToScreen(rig->game.scene().find(name)->position().xy());
        return SDL_Point{static_cast<int>(p.x), static_cast<int>(p.y)};
    };
    // Steps a frame first, so each call sees the events sent just before it. The names come in the
    // order pressedButtons() gives them, and the comparisons below depend on that order.
    auto pressed = [&] {
        frame();
        std::vector<std::string> names;
        for (const engine::GameObject* o : engine::pressedButtons(rig->game.scene(), rig->game.input()))
            names.push_back(o->name());
        return names;
    };
    using Names = std::vector<std::string>;
    const SDL_Point jump = at("But_Jump");
    const SDL_Point floor = at("Floor");
    send(mouseEvent(SDL_MOUSEBUTTONDOWN, jump.x, jump.y));
    EXPECT_EQ(pressed(), Names{"But_Jump"});
    EXPECT_EQ(pressed(), Names{"But_Jump"}) << "held still";
    send(mouseEvent(SDL_MOUSEMOTION, floor.x, floor.y));
    EXPECT_EQ(pressed(), Names{}) << "dragged off onto a tile, which is no button";
    send(mouseEvent(SDL_MOUSEMOTION, jump.x, jump.y));
    EXPECT_EQ(pressed(), Names{"But_Jump"}) << "and back on";
    // Back from pixels to fractions: the divisors must be the output size that send() passes, or
    // the finger lands beside the button.
    send(fingerEvent(SDL_FINGERDOWN, 5, static_cast<float>(at("But_Run").x) / 540.0f,
                     static_cast<float>(at("But_Run").y) / 960.0f));
    send(keyEvent(SDL_KEYDOWN, SDLK_x));
    // Mouse, finger and key hold three touches at once, listed in the order in which they went
    // down.
    EXPECT_EQ(pressed(), (Names{"But_Jump", "But_Run", "But_Attack"}));
    send(mouseEvent(SDL_MOUSEBUTTONUP, jump.x, jump.y));
    // The finger is lifted in the corner, away from But_Run. One step is enough for all three
    // buttons to come up, as a touch that is ending no longer presses anything.
    send(fingerEvent(SDL_FINGERUP, 5, 0.0f, 0.0f));
    send(keyEvent(SDL_KEYUP, SDLK_x));
    EXPECT_EQ(pressed(), Names{}) << "let go: the touches end";
}

// Three rounds on one advert service: Escape, the pad's B, then the mouse. The skip comes on
// letting go, not on pressing, and only if the hold is still on the button at that moment.
TEST_F(WindowInputTest, OnAnAdvertEscapeBOrAPointerHoldsTheSkipButtonAndLettingGoOnItSkips) {
    rig->ads.initialize("id", false);
    std::optional<engine::ShowResult> result;
    auto show = [&] {
        // An advert gets ready while the game steps, also after an earlier one was shown. The wait
        // is limited to 200 frames, a little over three seconds of game time.
        for (int i = 0; i < 200 && !rig->ads.isReady(); ++i) frame();
        // Cleared before each round, so that a Skipped left from the round before cannot satisfy
        // the next check.
        result.reset();
        rig->ads.show("video", [&](engine::ShowResult r) { result = r; });
        ASSERT_TRUE(rig->ads.blocking());
    };
    // The skip button appears only after the advert has run for a while, and the advert's time
    // passes only with frames.
    auto untilSkippable = [&] {
        while (!rig->ads.skippable()) frame();
    };
    // The button's `state` stays 0 in both directions, so press and release differ by the event
    // type alone.
    SDL_Event padB{};
    padB.cbutton.which = 3;
    padB.cbutton.button = SDL_CONTROLLER_BUTTON_B;
    auto pad = [&](Uint32 type) {
        padB.type = type;
        send(padB);
    };
    // Taken from the renderer's own layout for this scene, so the test presses where the button is
    // drawn even if that place changes.
    const SDL_Rect skip = engine::SdlRenderer::skipButton(engine::SdlRenderer::gameArea(rig->game.scene()));
    const SDL_Point on{skip.x + skip.w / 2, skip.y + skip.h / 2};

    show();
    // A press made before the advert can be skipped is lost: letting go and stepping a frame
    // leaves the advert on screen.
    send(keyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
    EXPECT_FALSE(rig->ads.skipHeld()) << "no skip button yet";
    send(keyEvent(SDL_KEYUP, SDLK_ESCAPE));
    frame();
    EXPECT_TRUE(rig->ads.blocking());
    untilSkippable();
    send(keyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
    EXPECT_TRUE(rig->ads.skipHeld());
    frame();
    EXPECT_TRUE(rig->ads.blocking()) << "held down, it waits to be let go";
    send(keyEvent(SDL_KEYUP, SDLK_ESCAPE));
    // The result arrives through the callback, after a step; `result` is empty until then and
    // equals no ShowResult.
    frame();
    EXPECT_EQ(result, engine::ShowResult::Skipped);

    show();
    untilSkippable();
    pad(SDL_CONTROLLERBUTTONDOWN);
    EXPECT_TRUE(rig->ads.skipHeld());
    pad(SDL_CONTROLLERBUTTONUP);
    frame();
    EXPECT_EQ(result, engine::ShowResult::Skipped);

    show();
    untilSkippable();
    send(mouseEvent(SDL_MOUSEBUTTONDOWN, on.x, on.y));
    EXPECT_TRUE(rig->ads.skipHeld());
    // 30 pixels left of the button's edge at the same height, so only x takes the pointer off it.
    send(mouseEvent(SDL_MOUSEMOTION, skip.x - 30, on.y));
    EXPECT_FALSE(rig->ads.skipHeld()) << "dragged off the button";
    send(mouseEvent(SDL_MOUSEBUTTONUP, skip.x - 30, on.y));
    frame();
    EXPECT_TRUE(rig->ads.blocking()) << "let go beside the button: no skip";
    // Press and release arrive with no frame between them, as a quick click may, and must still
    // skip.
    send(mouseEvent(SDL_MOUSEBUTTONDOWN, on.x, on.y));
    send(mouseEvent(SDL_MOUSEBUTTONUP, on.x, on.y));
    frame();
    EXPECT_EQ(result, engine::ShowResult::Skipped);
    EXPECT_EQ(rig->game.input().touchCount(), 0) << "presses on the advert never reach the game";
}

TEST_F(WindowInputTest, WindowEventsBecomeActions) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(input->handle(quit, 1.0f, {540, 960}), WindowInput::Action::Quit);
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    // SDL sends SIZE_CHANGED for every change of size, whether the user or the program made it;
    // RESIZED would miss the program's own.
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    EXPECT_EQ(input->handle(resized, 1.0f, {540, 960}), WindowInput::Action::Resized);
}

}  // namespace

namespace {

/// A level's buttons and a hero whose facing the tests set; pad events go through SDL's own queue.
class PadAndFacingTest : public ::testing::Test {
protected:
    // The event subsystem has to be up before push() can use SDL's queue. The hero needs the
    // Character behaviour because face() writes to it, and one frame runs before any test sets his
    // facing.
    PadAndFacingTest() {
        SDL_Init(SDL_INIT_EVENTS);
        fx.scene(R"({"name": "Level", "objects": [
            {"name": "Character", "tag": "Character", "position": [0, -1], "collider": {"size": [0.28, 0.34]},
             "behaviours": [{"class": "Character"}]},
            {"name": "But_Jump", "position": [1.8, -4], "collider": {"size": [0.9, 0.9], "ui": true}},
            {"name": "But_Attack", "position": [0.6, -4], "collider": {"size": [0.9, 0.9], "ui": true}},
            {"name": "But_Run", "position": [-1.8, -4], "collider": {"size": [0.9, 0.9], "ui": true}},
            {"name": "But_Pause", "position": [2.3, 4.6], "collider": {"size": [0.6, 0.6], "ui": true}},
            {"name": "But_Play", "active": false, "position": [0, 0], "collider": {"size": [1, 1], "ui": true}}]})");
        fx.content.validate(fx.registry);
        rig = std::make_unique<testing_support::AdvertRig>(fx.content, fx.registry);
        rig->game.startScene("Level");
        input = std::make_unique<WindowInput>(rig->game, rig->ads);
        frame();
    }
    // Pairs with SDL_Init, so events left in the queue do not reach the next test. It runs before
    // the input, the rig and the fixture are destroyed.
    ~PadAndFacingTest() override { SDL_Quit(); }

    /// Pushes the event into SDL's queue and hands over what comes out, as the window loop does.
    void push(SDL_Event e) {
        // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a
        // negative number on an error.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        SDL_Event out;
        while (SDL_PollEvent(&out)) input->handle(out, 1.0f, {540, 960});
    }
    // `which` is the id of the pad; tests with several pads pass different ones.
    void pad(Uint32 type, Uint8 button, SDL_JoystickID which = 7) {
        SDL_Event e{};
        e.type = type;
        e.cbutton.which = which;
        e.cbutton.button = button;
        e.cbutton.state = type == SDL_CONTROLLERBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        push(e);
    }
    // The axis runs from -32768, fully left, to 32767, fully right, with 0 in the middle.
    void stick(Sint16 value, SDL_JoystickID which = 7) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.which = which;
        e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
        e.caxis.value = value;
        push(e);
    }
    // 1 faces right, -1 left and 0 is standing. Sets the field directly, so no reverse has to be
    // played out first.
    void face(int direction) { object("Character")->behaviour<player::Character>()->directionInput = direction; }
    /// The buttons under the touches that begin in the next frame.
    std::vector<std::string> began() {
        // The step is part of the call, and a touch is Began for one frame only: a second call in
        // a row reports just what began since the first.
        rig->game.step(1.0 / 60.0);
        std::vector<std::string> names;
        const engine::Input& in = rig->game.input();
        for (int i = 0; i < in.touchCount(); ++i) {
            if (in.touch(i).phase != TouchPhase::Began) continue;
            engine::GameObject* hit =
                rig->game.scene().get(engine::raycastTouch(rig->game.scene(), in.touch(i)).object);
            // A touch that hits nothing still gets an entry, so a stray press fails the comparison
            // instead of vanishing.
            names.push_back(hit ? hit->name() : "(nothing)");
        }
        return names;
    }
    void frame() { rig->game.step(1.0 / 60.0); }
    // Tests switch buttons off and on again, so inactive ones must be found too.
    engine::GameObject* object(const std::string& name) { return rig->game.scene().findIncludingInactive(name); }
    // Counts touches in every phase, including one that ended in this frame, which is why tests
    // step twice after a release before they expect 0.
    int touches() { return rig->game.input().touchCount(); }

    testing_support::Fixture fx;
    std::unique_ptr<testing_support::AdvertRig> rig;
    std::unique_ptr<WindowInput> input;
};

using Names = std::vector<std::string>;

// Both keys stand for the one reverse button, so a key presses it only when that turns the hero
// the way the key points. Standing counts as facing right: from 0, Left presses and Right does
// not.
TEST_F(PadAndFacingTest, LeftAndRightPressReverseOnlyWhenTheHeroFacesTheOtherWay) {
    struct Case {
        int direction;
        SDL_Keycode key;
        bool presses;
    };
    // 0 is standing: reversing from it turns him left.
    for (const Case c : {Case{1, SDLK_LEFT, true}, Case{0, SDLK_LEFT, true}, Case{-1, SDLK_LEFT, false},
                         Case{-1, SDLK_RIGHT, true}, Case{1, SDLK_RIGHT, false}, Case{0, SDLK_RIGHT, false}}) {
        SCOPED_TRACE("facing " + std::to_string(c.direction) + (c.key == SDLK_LEFT ? ", Left" : ", Right"));
        face(c.direction);
        input->handle(keyEvent(SDL_KEYDOWN, c.key), 1.0f, {540, 960});
        EXPECT_EQ(began(), c.presses ? Names{"But_Run"} : Names{});
        input->handle(keyEvent(SDL_KEYUP, c.key), 1.0f, {540, 960});
        // The first frame shows the touch as Ended and the second drops it, so the next case
        // starts with none.
        frame();
        frame();
    }
}

TEST_F(PadAndFacingTest, PadButtonsPressTheButtonsTheyStandFor) {
    // He faces right for the whole table; otherwise D-pad left would have nothing to reverse.
    face(1);
    const std::pair<Uint8, const char*> cases[] = {
        {SDL_CONTROLLER_BUTTON_A, "But_Jump"},     {SDL_CONTROLLER_BUTTON_X, "But_Attack"},
        {SDL_CONTROLLER_BUTTON_B, "But_Attack"},   {SDL_CONTROLLER_BUTTON_START, "But_Pause"},
        {SDL_CONTROLLER_BUTTON_BACK, "But_Pause"}, {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "But_Run"},
    };
    for (const auto& [button, name] : cases) {
        SCOPED_TRACE(name);
        pad(SDL_CONTROLLERBUTTONDOWN, button);
        EXPECT_EQ(began(), Names{name});
        EXPECT_EQ(touches(), 1) << "held";
        pad(SDL_CONTROLLERBUTTONUP, button);
        frame();
        frame();
        EXPECT_EQ(touches(), 0);
    }
    pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(began(), Names{}) << "he faces right already";
    pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_Y);
    EXPECT_EQ(began(), Names{});
}

// B has three meanings, tried in order: fire where But_Attack is shown, else what Back presses,
// here But_Pause, else the Back key itself.
TEST_F(PadAndFacingTest, BGoesBackWhereThereIsNoFireButton) {
    object("But_Attack")->setActive(false);
    pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(began(), Names{"But_Pause"}) << "back stands for the pause button here";
    pad(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_B);
    frame();
    frame();
    object("But_Pause")->setActive(false);
    pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(began(), Names{});
    EXPECT_TRUE(rig->game.input().backPressed()) << "no button for it: the Back key";
}

TEST_F(PadAndFacingTest, APlaysWhereThereIsNoJumpButton) {
    // Both lines are needed: A looks for the jump button first and plays only where that one is
    // gone and But_Play is shown.
    object("But_Jump")->setActive(false);
    object("But_Play")->setActive(true);
    pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(began(), Names{"But_Play"});
}

TEST_F(PadAndFacingTest, TheStickLeansToFaceAndMustComeBackBeforeItPressesAgain) {
    face(1);
    // About nine tenths of the way to the left, while he faces right: the lean presses reverse
    // once and holds it.
    stick(-30000);
    EXPECT_EQ(began(), Names{"But_Run"});
    face(-1);
    stick(-12000);  // easing off, not yet back
    stick(-31000);
    EXPECT_EQ(began(), Names{});
    // Back in the middle, the stick lets its touch go: Ended in the first frame, gone after the
    // second.
    stick(0);
    frame();
    frame();
    EXPECT_EQ(touches(), 0);
    stick(25000);
    EXPECT_EQ(began(), Names{"But_Run"}) << "facing left, leaning right";
}

TEST_F(PadAndFacingTest, PadsComeAndGoWhilePlaying) {
    pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A, 3);
    pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_X, 4);
    EXPECT_EQ(began(), (Names{"But_Jump", "But_Attack"}));
    // Only the removal is sent and no button-up for pad 3, so the input has to let go of whatever
    // that pad held. It goes by the pad's id, which is why the attack button held on pad 4 stays
    // down.
    SDL_Event gone{};
    gone.type = SDL_CONTROLLERDEVICEREMOVED;
    gone.cdevice.which = 3;
    push(gone);
    frame();
    frame();
    ASSERT_EQ(touches(), 1) << "the unplugged pad's button came up with it, the other pad's stays";
    // SDL gives a pad a new instance id each time it is plugged in. Attack is still held, so jump
    // alone begins.
    pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A, 5);  // plugged in again, with a new id
    EXPECT_EQ(began(), Names{"But_Jump"});
}

// The first good line for an action replaces its default keys and later ones add to them: Up and W
// both jump, Space no longer does. A bad line changes nothing, so "right = Up", refused because Up
// already jumps, leaves Right on its arrow key.
TEST(KeyBindingsFile, GoodLinesRebindAndBadOnesWarnOnceAndKeepTheDefaults) {
    testing::internal::CaptureStderr();
    const app::KeyBindings bindings = app::KeyBindings::parse(R"(# my keys
jump = Up
jump = W
 fire=Left Ctrl
left = A
hop = Space
pause = Nokey
reverse
right = Up
play = F11
)",
                                                              "keys.txt");
    const std::string warnings = testing::internal::GetCapturedStderr();
    // No action is expected both for default keys that were replaced, such as X once fire moved to
    // Left Ctrl, and for Left once A took its place.
    const std::pair<SDL_Keycode, std::optional<app::GameAction>> cases[] = {
        {SDLK_UP, app::GameAction::Jump},
        {SDLK_w, app::GameAction::Jump},
        {SDLK_SPACE, std::nullopt},
        {SDLK_LCTRL, app::GameAction::Fire},
        {SDLK_x, std::nullopt},
        {SDLK_a, app::GameAction::Left},
        {SDLK_LEFT, std::nullopt},
        {SDLK_RIGHT, app::GameAction::Right},
        {SDLK_p, app::GameAction::Pause},
        {SDLK_z, app::GameAction::Reverse},
        {SDLK_RETURN, app::GameAction::Play},
        {SDLK_ESCAPE, app::GameAction::Back},
    };
    for (const auto& [key, action] : cases) EXPECT_EQ(bindings.action(key), action) << SDL_GetKeyName(key);
    for (const char* line : {"keys.txt:6: unknown action \"hop\"", "keys.txt:7: unknown key \"Nokey\"",
                             "keys.txt:8: expected action = key", "keys.txt:9: \"Up\" is already jump",
                             "keys.txt:10: F11 always switches full screen"})
        EXPECT_NE(warnings.find(line), std::string::npos) << line << " in:\n" << warnings;
    // The search above would pass if a warning came twice; five newlines for five bad lines rule
    // that out.
    int lines = 0;
    for (char c : warnings) lines += c == '\n';
    EXPECT_EQ(lines, 5) << warnings;
}

TEST(KeyBindingsFile, AMissingFileIsTheDefaults) {
    const app::KeyBindings bindings = app::KeyBindings::fromFile("/nonexistent/keys.txt");
    EXPECT_EQ(bindings.action(SDLK_SPACE), app::GameAction::Jump);
    EXPECT_EQ(bindings.action(SDLK_ESCAPE), app::GameAction::Back);
}

// keys.txt as something that is not a small text file: the window must start at once, with the default keys
// and a few warnings at most.
struct OddKeysFile {
    const char* what;
    // Makes the odd file at the given path, inside a folder that is new for each case.
    std::function<void(const std::filesystem::path& file)> make;
    // The exact number of lines on stderr, not an upper limit.
    int warnings;
    const char* expected;  // a piece of the last warning
};

// googletest finds this by its name and uses it to print the parameter; without it a failure would
// show the struct's raw bytes.
void PrintTo(const OddKeysFile& c, std::ostream* os) { *os << c.what; }

class KeysFileOfAnyKind : public testing::TestWithParam<OddKeysFile> {};

// Reads the file on a second thread, so that a read that never returns fails the test instead of
// hanging the whole run.
TEST_P(KeysFileOfAnyKind, GivesTheDefaultsAtOnceWithFewWarnings) {
    const OddKeysFile& c = GetParam();
    const testing_support::TempFolder folder;
    const std::filesystem::path file = folder.path() / "keys.txt";
    c.make(file);
    testing::internal::CaptureStderr();
    // A reader that blocks on a FIFO would hang the window: it gets five seconds, then a writer frees it.
    auto reading = std::async(std::launch::async, [&file] { return app::KeyBindings::fromFile(file); });
    const bool ready = reading.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    // Opening the FIFO for writing lets a blocked reader go on, and closing it gives that reader
    // the end of the file. O_NONBLOCK keeps this open from blocking in its turn when nobody reads.
    if (!ready) ::close(::open(file.c_str(), O_WRONLY | O_NONBLOCK));
    // Waits for the reader to finish, so the warnings fetched next are complete.
    const app::KeyBindings bindings = reading.get();
    const std::string warnings = testing::internal::GetCapturedStderr();
    // Checked only now, after the thread has ended and stderr is restored, because ASSERT leaves
    // the test at once.
    ASSERT_TRUE(ready) << "reading " << c.what << " blocked";
    EXPECT_EQ(bindings.action(SDLK_SPACE), app::GameAction::Jump);
    int lines = 0;
    for (char ch : warnings) lines += ch == '\n';
    // Only the first 2000 characters are shown, as a failure could otherwise print a million
    // warnings.
    EXPECT_EQ(lines, c.warnings) << warnings.substr(0, 2000);
    EXPECT_NE(warnings.find(c.expected), std::string::npos) << warnings.substr(0, 2000);
}

// Each line is 5 bytes with no "=" in it, hence a bad line. A million make 5,000,000 bytes, far
// over the limit of 65536; a hundred make 500, well under it, so those are parsed.
std::string junkLines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "junk\n";
    return text;
}

// The first three are refused whole, with one warning each. The link is judged by what it points
// to, a device that never ends. The hundred lines are read: 20 are warned about one by one and a
// last line sums up the other 80, which makes 21.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeysFileOfAnyKind,
    testing::Values(OddKeysFile{"a FIFO", [](const std::filesystem::path& file) { ::mkfifo(file.c_str(), 0600); }, 1,
                                "keys.txt is a FIFO, not a regular file; the default keys are used"},
                    OddKeysFile{
                        "a link to /dev/zero",
                        [](const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/zero", file); },
                        1, "keys.txt is a device, not a regular file; the default keys are used"},
                    OddKeysFile{"a million junk lines",
                                [](const std::filesystem::path& file) { std::ofstream(file) << junkLines(1'000'000); },
                                1, "keys.txt is larger than 65536 bytes; the default keys are used"},
                    OddKeysFile{"a hundred junk lines",
                                [](const std::filesystem::path& file) { std::ofstream(file) << junkLines(100); }, 21,
                                "keys.txt: 80 more bad lines ignored"}));

}  // namespace
