/*
 * Looks the name up in the content even when it is a fallback, so a name that comes back was found
 * there.
 */
#include "app/FirstScene.h"

#include <cstdio>

#include "app/Options.h"
#include "engine/Content.h"

namespace app {

std::optional<std::string> firstScene(const Options& options, const engine::Content& content) {
    const std::string first = options.scene.value_or(content.findScene("Main") ? "Main" : "Load_0");
    if (!content.findScene(first)) {
        std::fprintf(stderr, "hopshot: unknown scene \"%s\"\n", first.c_str());
        return std::nullopt;
    }
    return first;
}

}  // namespace app
