#pragma once

#include <functional>

#include "app/Options.h"

namespace engine {
class BehaviourRegistry;
class Content;
class HeadlessSession;
class SettingsStore;
}  // namespace engine

namespace app {

/// Looks at a headless run: called once the first scene has started (frame 0) and after every frame,
/// `last` being true for the run's final frame. Returning false stops the run with exit code 1.
using FrameWatcher = std::function<bool(engine::HeadlessSession& session, int frame, bool last)>;

/// Runs `--frames` frames without a window and writes the dump; returns the process exit code
/// (2 for an unknown scene or a bad input file).
int runHeadless(const Options& options, const engine::Content& content, const engine::BehaviourRegistry& registry,
                engine::SettingsStore& store, const FrameWatcher& watch = {});

}  // namespace app
