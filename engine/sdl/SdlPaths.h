#pragma once

#include <filesystem>
#include <optional>

namespace engine {

/// The folder the executable runs from, as SDL finds it (no SDL subsystem needs to be open), or none.
std::optional<std::filesystem::path> executableFolder();

/// SDL's folder for this user's saves of the game (created when missing), or none when SDL has no place.
std::optional<std::filesystem::path> preferencesFolder();

}  // namespace engine
