#include "engine/Log.h"

#include <cstdio>

namespace engine {

void logWarning(const std::string& message) { std::fprintf(stderr, "hopshot: warning: %s\n", message.c_str()); }

void logInfo(const std::string& message) { std::fprintf(stderr, "hopshot: %s\n", message.c_str()); }

}  // namespace engine
