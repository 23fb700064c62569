#pragma once

#include "engine/SettingsStore.h"

#include <string>

namespace game {

/// The value stored under `key`; when the key is missing, first writes `defaultValue` under it
/// (so a first run leaves its defaults in the store) and returns that.
int readOrInit(engine::SettingsStore& store, const std::string& key, int defaultValue);

}  // namespace game
