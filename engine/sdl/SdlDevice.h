#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "engine/DeviceServices.h"
#include "engine/Vec2.h"
#include "engine/sdl/SdlGamepads.h"

namespace engine {

/// The desktop's and the browser's device services. Vibration rumbles the game controllers that can (in
/// the browser, else navigator.vibrate); without one it shakes the camera a little for a moment (unless
/// shaking is off). Is-Android is the real platform or the override; network reachability is any
/// non-loopback interface that is up (in the browser: navigator.onLine), or the override. The clipboard
/// is SDL's on the desktop and navigator.clipboard in the browser, where a paste arrives a few frames
/// after it is asked for (from the tap on the paste button, which lets the page read the clipboard).
class SdlDevice final : public DeviceServices {
public:
    struct Settings {
        bool android = false;         ///< behave as on Android whatever the platform
        std::optional<bool> network;  ///< overrides the real reachability
        bool shake = true;            ///< camera shake in place of a missing rumble
    };
    static constexpr float kShakeSeconds = 0.15f;
    static constexpr float kShakeUnits = 0.05f;  ///< largest camera offset, world units

    /// `pads` must outlive the device.
    SdlDevice(const Settings& settings, SdlGamepads& pads) : settings_(settings), pads_(pads) {}

    void vibrate() override;
    void quit() override { quit_ = true; }
    bool quitRequested() const override { return quit_; }
    bool isAndroid() const override;
    bool canQuit() const override;
    bool networkReachable() const override;
    bool copyText(const std::string& text) override;
    void requestPaste() override;
    std::optional<Paste> takePaste() override;
    std::optional<std::string> pageAddress() const override;

    /// Moves the shake on by `seconds` of real time.
    void update(float seconds);
    /// The camera offset of the shake now, in world units (zero when none runs).
    Vec2 shakeOffset() const;

private:
    Settings settings_;
    SdlGamepads& pads_;
    bool quit_ = false;
    float shakeLeft_ = 0.0f;
    std::optional<Paste> pasted_;
#ifdef __EMSCRIPTEN__
    bool pasteAsked_ = false;  // a paste is on its way from the page
#endif
};

}  // namespace engine
