#pragma once

#include <SDL.h>

#include <optional>

#include "engine/DeviceServices.h"
#include "engine/Vec2.h"

namespace engine {

/// The desktop's and the browser's device services. Vibration rumbles the first haptic device that can
/// (in the browser: navigator.vibrate); without one it shakes the camera a little for a moment (unless
/// shaking is off). Is-Android is the real platform or the override; network reachability is any
/// non-loopback interface that is up (in the browser: navigator.onLine), or the override.
class SdlDevice final : public DeviceServices {
public:
    struct Settings {
        bool android = false;              ///< behave as on Android whatever the platform
        std::optional<bool> network;       ///< overrides the real reachability
        bool shake = true;                 ///< camera shake in place of a missing rumble
    };
    static constexpr float kShakeSeconds = 0.15f;
    static constexpr float kShakeUnits = 0.05f;   ///< largest camera offset, world units

    /// SDL's haptic subsystem is opened here when it can be.
    explicit SdlDevice(const Settings& settings);
    ~SdlDevice() override;
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

    void vibrate() override;
    void quit() override { quit_ = true; }
    bool quitRequested() const override { return quit_; }
    bool isAndroid() const override;
    bool networkReachable() const override;

    /// Moves the shake on by `seconds` of real time.
    void update(float seconds);
    /// The camera offset of the shake now, in world units (zero when none runs).
    Vec2 shakeOffset() const;
    bool hasRumble() const { return haptic_ != nullptr; }

private:
    Settings settings_;
    SDL_Haptic* haptic_ = nullptr;
    bool quit_ = false;
    float shakeLeft_ = 0.0f;
};

}  // namespace engine
