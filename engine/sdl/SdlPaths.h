#pragma once

#include <filesystem>
#include <optional>

namespace engine {

/// SDL's folder for this user's saves of the game (created when missing), or none when SDL has no place.
std::optional<std::filesystem::path> preferencesFolder();

}  // namespace engine
