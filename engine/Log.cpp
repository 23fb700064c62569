/*
 * Puts the prefix for its level before each message and hands the finished line to the sink, or to
 * standard error when no sink is set.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine {

namespace {

LogSink sink = nullptr;
std::string program = "hopshot";

std::string prefixOf(LogLevel level) {
    switch (level) {
        case LogLevel::Trace: return "";
        case LogLevel::Info: return program + ": ";
        case LogLevel::Warning: return program + ": warning: ";
        case LogLevel::Error: return program + ": error: ";
    }
    // Reached only by a value outside the enum, which gets no prefix.
    return "";
}

}  // namespace

void log(LogLevel level, const std::string& message) {
    std::string line = prefixOf(level) + message;
    while (!line.empty() && line.back() == '\n') line.pop_back();
    if (sink) {
        sink(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

void setLogProgram(const std::string& name) { program = name; }

void setLogSink(LogSink newSink) { sink = newSink; }

}  // namespace engine
