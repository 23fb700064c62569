/*
 * Asks SDL for the save folder and returns it as a path.
 */
#include "engine/sdl/SdlPaths.h"

#include <SDL.h>

namespace engine {

namespace {

std::optional<std::filesystem::path> taken(char* path) {
    if (!path) return std::nullopt;
    std::filesystem::path folder(path);
    // SDL allocated the string, so it is released once copied.
    SDL_free(path);
    return folder;
}

}  // namespace

std::optional<std::filesystem::path> preferencesFolder() { return taken(SDL_GetPrefPath("", "hopshot")); }

}  // namespace engine
