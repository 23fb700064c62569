#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// Replaces this process with the first of `programs` that starts, given `argv` and this process's
/// environment with `variable` set to `value`. Returns only when none starts (always, where a process
/// cannot be replaced): a line for each program tried, saying why it did not start.
std::string replaceProcess(const std::vector<std::filesystem::path>& programs, char** argv, const char* variable,
                           const std::string& value);

}  // namespace engine
