#pragma once

#include <string>

namespace engine {

/// Prints one warning line to standard error ("hopshot: warning: ..."). Play goes on.
void logWarning(const std::string& message);

/// Prints one informational line to standard error ("hopshot: ...").
void logInfo(const std::string& message);

}  // namespace engine
