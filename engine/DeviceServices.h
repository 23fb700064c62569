#pragma once

namespace engine {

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
};

}  // namespace engine
