/*
 * Tries to turn this process into one of several programs, in the order given, gathering a line of
 * text for each that does not start.
 */
#include "engine/ReplaceProcess.h"

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#endif

namespace engine {

std::string replaceProcess(const std::vector<std::filesystem::path>& programs, char** argv, const char* variable,
                           const std::string& value) {
    std::string tried;
#if defined(__unix__) && !defined(__EMSCRIPTEN__)
    // Set before the loop because execv hands on the current environment; an existing value is
    // overwritten.
    setenv(variable, value.c_str(), 1);
    for (const std::filesystem::path& program : programs) {
        // execv returns only on failure, so reaching the next line means errno holds the reason.
        execv(program.c_str(), argv);
        tried += "\n  " + program.string() + ": " + std::strerror(errno);
    }
#else
    (void)argv, (void)variable, (void)value;
    for (const std::filesystem::path& program : programs)
        tried += "\n  " + program.string() + ": cannot start programs here";
#endif
    return tried;
}

}  // namespace engine
