/*
 * Prefixes each message and hands the line to the current sink, or to standard error when none is
 * set.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine {

namespace {

LogSink sink = nullptr;

void emit(const std::string& line) {
    if (sink) {
        sink(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

}  // namespace

void logWarning(const std::string& message) { emit("hopshot: warning: " + message); }

void logInfo(const std::string& message) { emit("hopshot: " + message); }

// Applies from the next line logged.
void setLogSink(LogSink newSink) { sink = newSink; }

}  // namespace engine
