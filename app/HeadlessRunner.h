#pragma once

#include "app/Options.h"

namespace engine {
class BehaviourRegistry;
class Content;
class SettingsStore;
}  // namespace engine

namespace app {

/// Runs `--frames` frames without a window and writes the dump; returns the process exit code
/// (2 for an unknown scene or a bad input file).
int runHeadless(const Options& options, const engine::Content& content, const engine::BehaviourRegistry& registry,
                engine::SettingsStore& store);

}  // namespace app
