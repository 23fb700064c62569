// Game controllers as SDL reports them, with a virtual pad of SDL's own: opened when plugged in, closed
// when pulled out, their buttons as controller events, and the vibration rumbling them (the camera shake
// only without one).

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/sdl/SdlDevice.h"
#include "engine/sdl/SdlGamepads.h"

namespace {

struct RumbleLog {
    int calls = 0;
    Uint16 low = 0;
    Uint16 high = 0;
};

int SDLCALL recordRumble(void* userdata, Uint16 low, Uint16 high) {
    auto* log = static_cast<RumbleLog*>(userdata);
    ++log->calls;
    log->low = low;
    log->high = high;
    return 0;
}

class GamepadTest : public ::testing::Test {
protected:
    GamepadTest() {
        SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");  // only the virtual pad, whatever is plugged in here
        SDL_Init(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
        pump();
    }
    ~GamepadTest() override { SDL_Quit(); }

    /// Plugs in a virtual pad with every button and axis; returns its device index.
    int plugIn(bool canRumble) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
        desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
        desc.name = "test pad";
        desc.userdata = &rumbles;
        if (canRumble) desc.Rumble = recordRumble;
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        pump();
        return index;
    }
    /// Hands every queued event to the pads; returns the controller button events seen.
    std::vector<Uint8> pump() {
        std::vector<Uint8> buttons;
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            pads.handle(event);
            if (event.type == SDL_CONTROLLERBUTTONDOWN) buttons.push_back(event.cbutton.button);
        }
        return buttons;
    }

    RumbleLog rumbles;
    engine::SdlGamepads pads;
};

TEST_F(GamepadTest, APadPluggedInIsOpenedRumblesAndIsClosedWhenPulledOut) {
    const int index = plugIn(true);
    ASSERT_GE(index, 0) << SDL_GetError();
    ASSERT_EQ(pads.count(), 1) << "opened on being added";
    EXPECT_TRUE(pads.rumble(0.5f, 150));
    EXPECT_EQ(rumbles.calls, 1);
    EXPECT_EQ(rumbles.low, 0x7FFF);
    EXPECT_EQ(rumbles.high, 0x7FFF);

    SDL_Joystick* stick = SDL_JoystickOpen(index);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickUpdate();
    EXPECT_EQ(pump(), std::vector<Uint8>{SDL_CONTROLLER_BUTTON_A}) << "its buttons come as controller events";
    SDL_JoystickClose(stick);

    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0);
    pump();
    EXPECT_EQ(pads.count(), 0);
    EXPECT_FALSE(pads.rumble(0.5f, 150));
}

TEST_F(GamepadTest, VibrationRumblesAPadThatCanAndShakesTheViewOtherwise) {
    engine::SdlDevice device({false, true, true}, pads);
    device.vibrate();
    EXPECT_NE(device.shakeOffset(), engine::Vec2{}) << "no pad: the view shakes";
    device.update(1.0f);

    plugIn(false);
    ASSERT_EQ(pads.count(), 1);
    device.vibrate();
    EXPECT_NE(device.shakeOffset(), engine::Vec2{}) << "a pad without rumble: the view shakes";
    device.update(1.0f);

    plugIn(true);
    device.vibrate();
    EXPECT_EQ(rumbles.calls, 1);
    EXPECT_EQ(device.shakeOffset(), engine::Vec2{}) << "rumbled instead";
}

}  // namespace
