#pragma once

#include <string>

namespace engine {

/// Prints one warning line to standard error ("hopshot: warning: ..."). Play goes on.
void logWarning(const std::string& message);

/// Prints one informational line to standard error ("hopshot: ...").
void logInfo(const std::string& message);

/// Where log lines go instead of standard error (a phone's log, a quiet fuzzing run); nullptr restores
/// standard error. The sink gets the whole line without its newline.
using LogSink = void (*)(const std::string& line);
void setLogSink(LogSink sink);

}  // namespace engine
