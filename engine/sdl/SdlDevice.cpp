/*
 * Answers the game's questions to the device it runs on: rumble, clipboard, network, page address
 * and whether it can quit. The browser build asks the page through small JavaScript functions, the
 * others ask SDL and the system. Pasting takes two steps on both, requestPaste and then takePaste
 * until it yields a result, because the browser's clipboard answers later. A shake of the picture
 * stands in for missing rumble: vibrate starts it, update runs it down and shakeOffset reads it.
 */
#include "engine/sdl/SdlDevice.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>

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

// clang-format off
// The clipboard's text comes back through a promise: the page keeps it in Module.hopshotPaste, and each
// frame the game asks whether it is there (its length in bytes; -1 while on its way, -2 refused or no
// clipboard, -3 longer than the bound), then copies its bytes out.
EM_JS(bool, browserCopy, (const char* text), {
  if (!navigator.clipboard || !navigator.clipboard.writeText) return false;
  navigator.clipboard.writeText(UTF8ToString(text)).catch((e) => console.warn("hopshot: cannot copy: " + e));
  return true;
});
// The bound is on UTF-8 bytes, not characters, so the text is encoded before it is measured.
EM_JS(void, browserAskPaste, (int maxBytes), {
  Module.hopshotPaste = null;
  if (!navigator.clipboard || !navigator.clipboard.readText) { Module.hopshotPaste = -2; return; }
  navigator.clipboard.readText().then((text) => {
    const bytes = new TextEncoder().encode(text);
    Module.hopshotPaste = bytes.length > maxBytes ? -3 : bytes;
  }, (e) => { console.warn("hopshot: cannot paste: " + e); Module.hopshotPaste = -2; });
});
EM_JS(int, browserPasteState, (), {
  const paste = Module.hopshotPaste;
  return paste === null || paste === undefined ? -1 : typeof paste === "number" ? paste : paste.length;
});
// Call only once browserPasteState has given a length, with room for that many bytes; no
// terminator is written. Clearing the paste afterwards lets the page drop its copy.
EM_JS(void, browserPasteInto, (char* into), {
  HEAPU8.set(Module.hopshotPaste, into);
  Module.hopshotPaste = undefined;
});
EM_JS(int, browserAddressLength, (), { return lengthBytesUTF8(location.origin + location.pathname); });
EM_JS(void, browserAddressInto, (char* into, int size), { stringToUTF8(location.origin + location.pathname, into, size); });
// clang-format on
#else
bool anyInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    // Loopback is left out because it is up even with no network. The walk stops at the first
    // interface that qualifies.
    for (const ifaddrs* i = list; i && !up; i = i->ifa_next)
        up = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) && !(i->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(list);
    return up;
}
#endif

}  // namespace

// Tries the strongest means first and stops at the one that works: gamepad, then the browser's
// vibration, then the shake if the settings allow it. A new call during a shake starts it again at
// full length.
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

#ifdef __EMSCRIPTEN__
bool SdlDevice::copyText(const std::string& text) { return browserCopy(text.c_str()); }

void SdlDevice::requestPaste() {
    pasteAsked_ = true;
    pasted_.reset();
    browserAskPaste(static_cast<int>(Paste::kMaxBytes));
}

std::optional<Paste> SdlDevice::takePaste() {
    // Without a request pending the page's state would read as "on its way", so the flag tells the
    // two apart; it drops once a result is handed over.
    if (!pasteAsked_) return std::nullopt;
    const int state = browserPasteState();
    if (state == -1) return std::nullopt;
    pasteAsked_ = false;
    if (state == -2) return Paste{std::nullopt, "the browser did not let the game read the clipboard"};
    if (state < 0)
        return Paste{std::nullopt, "the clipboard holds more than " + std::to_string(Paste::kMaxBytes) + " bytes"};
    // The string gets its full size first, as the page copies straight into its memory.
    std::string text(static_cast<std::size_t>(state), '\0');
    browserPasteInto(text.data());
    return Paste{std::move(text), {}};
}

std::optional<std::string> SdlDevice::pageAddress() const {
    const int length = browserAddressLength();
    // One byte more than the address, for the terminator that stringToUTF8 writes; the resize
    // below takes it off again.
    std::string address(static_cast<std::size_t>(length) + 1, '\0');
    browserAddressInto(address.data(), length + 1);
    address.resize(static_cast<std::size_t>(length));
    return address;
}
#else
bool SdlDevice::copyText(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

void SdlDevice::requestPaste() {
    // The answer is ready at once here and waits for takePaste. An empty clipboard counts as a
    // paste of empty text, not as a problem.
    pasted_ = Paste{};
    if (!SDL_HasClipboardText()) {
        pasted_->text = std::string();
        return;
    }
    char* text = SDL_GetClipboardText();
    if (!text) {
        pasted_->problem = "the clipboard cannot be read";
        return;
    }
    if (std::strlen(text) > Paste::kMaxBytes)
        pasted_->problem = "the clipboard holds more than " + std::to_string(Paste::kMaxBytes) + " bytes";
    else pasted_->text = text;
    SDL_free(text);
}

// The exchange empties the slot, so each request is answered once.
std::optional<Paste> SdlDevice::takePaste() { return std::exchange(pasted_, std::nullopt); }

std::optional<std::string> SdlDevice::pageAddress() const { return std::nullopt; }
#endif

// A value in the settings overrides the real state, whether it says true or false.
bool SdlDevice::networkReachable() const { return settings_.network ? *settings_.network : anyInterfaceUp(); }

void SdlDevice::update(float seconds) { shakeLeft_ = std::fmax(0.0f, shakeLeft_ - seconds); }

Vec2 SdlDevice::shakeOffset() const {
    if (shakeLeft_ <= 0.0f) return {};
    // A quick side-to-side wobble that dies away, a little up and down with it.
    const float fade = shakeLeft_ / kShakeSeconds;
    // Time since the shake began, as an angle: at 40 Hz a full swing takes 0.025 seconds. At the
    // start the phase is 0, so the offset is 0 sideways and half of kShakeUnits in y. The factor
    // 1.3 keeps the two directions out of step.
    const float phase = (kShakeSeconds - shakeLeft_) * kShakeHz * 2.0f * std::numbers::pi_v<float>;
    return {std::sin(phase) * kShakeUnits * fade, std::cos(phase * 1.3f) * kShakeUnits * 0.5f * fade};
}

}  // namespace engine
