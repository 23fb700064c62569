#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

/// An image, sound or font file that cannot be read: the window does not start. The message names the file.
class LoadError : public std::runtime_error {
public:
    LoadError(const std::filesystem::path& file, const std::string& reason)
        : std::runtime_error(file.string() + ": " + reason) {}
};

}  // namespace engine
