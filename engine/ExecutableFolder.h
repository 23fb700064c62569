#pragma once

#include <filesystem>
#include <optional>

namespace engine {

/// The folder the running executable is in, or none where the system does not say.
std::optional<std::filesystem::path> executableFolder();

}  // namespace engine
