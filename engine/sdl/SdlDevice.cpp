#include "engine/sdl/SdlDevice.h"

#include <cmath>
#include <numbers>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <ifaddrs.h>
#include <net/if.h>
#endif

namespace engine {

namespace {

constexpr Uint32 kRumbleMs = 150;
constexpr float kRumbleStrength = 0.6f;
constexpr float kShakeHz = 40.0f;

#ifdef __EMSCRIPTEN__
// The browser knows whether it is online and whether the device can vibrate; there is no interface list.
// clang-format off
EM_JS(bool, browserOnline, (), { return navigator.onLine !== false; });
EM_JS(bool, browserVibrate, (int ms), { return typeof navigator.vibrate === "function" && navigator.vibrate(ms); });
// clang-format on

bool anyInterfaceUp() { return browserOnline(); }
#else
bool anyInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (const ifaddrs* i = list; i && !up; i = i->ifa_next)
        up = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) && !(i->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(list);
    return up;
}
#endif

}  // namespace

void SdlDevice::vibrate() {
    if (pads_.rumble(kRumbleStrength, kRumbleMs)) return;
#ifdef __EMSCRIPTEN__
    if (browserVibrate(static_cast<int>(kRumbleMs))) return;
#endif
    if (settings_.shake) shakeLeft_ = kShakeSeconds;
}

bool SdlDevice::isAndroid() const {
#ifdef __ANDROID__
    return true;
#else
    return settings_.android;
#endif
}

bool SdlDevice::canQuit() const {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return true;
#endif
}

bool SdlDevice::networkReachable() const { return settings_.network ? *settings_.network : anyInterfaceUp(); }

void SdlDevice::update(float seconds) { shakeLeft_ = std::fmax(0.0f, shakeLeft_ - seconds); }

Vec2 SdlDevice::shakeOffset() const {
    if (shakeLeft_ <= 0.0f) return {};
    // A quick side-to-side wobble that dies away, a little up and down with it.
    const float fade = shakeLeft_ / kShakeSeconds;
    const float phase = (kShakeSeconds - shakeLeft_) * kShakeHz * 2.0f * std::numbers::pi_v<float>;
    return {std::sin(phase) * kShakeUnits * fade, std::cos(phase * 1.3f) * kShakeUnits * 0.5f * fade};
}

}  // namespace engine
