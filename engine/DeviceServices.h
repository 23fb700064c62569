#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace engine {

/// What a paste brought: the clipboard's text, or why there is none.
struct Paste {
    /// The most bytes a paste brings: a longer text is refused unread by the game.
    static constexpr std::size_t kMaxBytes = 4096;
    std::optional<std::string> text;  ///< at most kMaxBytes; empty when the clipboard holds no text
    std::string problem;              ///< when there is no text: "the clipboard holds more than 4096 bytes"
};

/// What the game asks of the device it runs on.
class DeviceServices {
public:
    virtual ~DeviceServices() = default;
    /// A short vibration (or what stands for one on this device).
    virtual void vibrate() = 0;
    /// Asks the app to close; the main loop ends after the current frame.
    virtual void quit() = 0;
    virtual bool quitRequested() const = 0;
    /// True when the game runs as on Android (the Back key and the menu's exit button).
    virtual bool isAndroid() const = 0;
    /// False where the app cannot close itself: a browser page, which only the player closes.
    virtual bool canQuit() const { return true; }
    /// False only when no network of any kind is reachable.
    virtual bool networkReachable() const = 0;

    /// Puts `text` on the system clipboard; false where there is none or it refused.
    virtual bool copyText(const std::string& text) { return (void)text, false; }
    /// Asks for the clipboard's text, as a tap on a paste button does. It arrives through takePaste: at
    /// once on a desktop, some frames later in a browser (which may ask the player first). A request while
    /// one is on its way replaces it.
    virtual void requestPaste() {}
    /// The paste that arrived since the last call, once; nothing while none has.
    virtual std::optional<Paste> takePaste() { return std::nullopt; }
    /// The address of the page the game runs in, without its query ("https://example.org/hopshot/"), or
    /// nothing outside a browser.
    virtual std::optional<std::string> pageAddress() const { return std::nullopt; }
};

}  // namespace engine
