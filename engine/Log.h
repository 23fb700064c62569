#pragma once

#include <string>

namespace engine {

/// How much a log line matters; it decides the line's prefix.
enum class LogLevel {
    Trace,    ///< output asked for on the command line, printed as it is ("frame 3: scene ...")
    Info,     ///< "hopshot: ..."
    Warning,  ///< "hopshot: warning: ..."; play goes on
    Error,    ///< "hopshot: error: ..."; what was asked for stops
};

/// The one log function: every warning, error and informational line of the programs goes through it, as
/// one line to standard error or to the sink. The message may hold newlines (a usage text after an error);
/// newlines at its end are dropped.
void log(LogLevel level, const std::string& message);

inline void logWarning(const std::string& message) { log(LogLevel::Warning, message); }
inline void logError(const std::string& message) { log(LogLevel::Error, message); }
inline void logInfo(const std::string& message) { log(LogLevel::Info, message); }
inline void logTrace(const std::string& message) { log(LogLevel::Trace, message); }

/// The program name that begins the lines ("hopshot" unless a program sets its own, as hopshot-solve does).
void setLogProgram(const std::string& name);

/// Where log lines go instead of standard error (a phone's log, a quiet fuzzing run); nullptr restores
/// standard error. The sink gets the whole line without its newline.
using LogSink = void (*)(const std::string& line);
void setLogSink(LogSink sink);

}  // namespace engine
