#pragma once

#include <string_view>

namespace engine {

/// True when `key` can name a setting: not empty, only ASCII letters, digits and '_'.
/// Such keys always survive a round trip through the settings file.
bool isValidSettingsKey(std::string_view key);

}  // namespace engine
