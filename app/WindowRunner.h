#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/Options.h"

namespace engine {
class BehaviourRegistry;
class Content;
class Engine;
class SettingsStore;
}  // namespace engine

namespace app {

/// The game in a resizable window (9:16, fitted to the display, full screen if last chosen): real frame
/// time, frames at the display's refresh (or as fast as it goes with --no-vsync), mouse, touch, keys (with
/// the bindings file beside the settings) and game controllers as the game's input, sound, vibration and
/// our own adverts; the lifecycle suspends it while the player is away. With --input it plays a headless input file
/// the way the headless runner does (its taps at their frames, frames of 1/60 s, the virtual clock from
/// --clock-ms), so a window run repeats a headless one; --trace prints each scene load to standard output.
class WindowRunner {
public:
    /// Called after every frame; returning false ends the run (exit code 0). For tests and tools.
    using FrameHook = std::function<bool(engine::Engine&)>;
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;
    static constexpr const char* kTitle = "Hopshot";

    /// All must outlive the runner. `options.content` is the folder with sprites/, sounds/, music/ and fonts/.
    WindowRunner(const Options& options, const engine::Content& content, const engine::BehaviourRegistry& registry,
                 engine::SettingsStore& store);
    ~WindowRunner();
    WindowRunner(const WindowRunner&) = delete;
    WindowRunner& operator=(const WindowRunner&) = delete;

    /// Opens the window, loads every sprite, clip and the font, and starts the first scene. Returns 0, or
    /// 2 after printing one line (no display, a file that cannot be read, an unknown scene).
    int open();
    /// Runs frames until the window closes, the game quits or `hook` says stop,
    /// pacing them to the display. Returns the process exit code. Call after a successful open().
    int run(const FrameHook& hook = {});
    /// One frame of the window loop: the window's events, one engine step of the real time since the last
    /// frame, then drawing and presenting. Never waits:
    /// its caller paces the frames (run() here; a browser's main loop calls it once per animation frame).
    /// Returns false once the game should end (the window closed or the game quit).
    bool frame();
    /// The running engine (after a successful open()).
    engine::Engine& engine();
    /// Music files that were still arriving at open() are there now (the browser's, after the first frame).
    void tracksArrived();
    /// Whether a music track plays (or is held) now.
    bool musicPlaying() const;
    /// Whether the window fills the screen now (after a successful open()).
    bool fullScreen() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

/// Opens the window and runs the game; returns the process exit code.
int runWindow(const Options& options, const engine::Content& content, const engine::BehaviourRegistry& registry,
              engine::SettingsStore& store);

}  // namespace app
