#include "app/FirstScene.h"

#include "app/Options.h"
#include "engine/Content.h"
#include "engine/Log.h"

namespace app {

std::optional<std::string> firstScene(const Options& options, const engine::Content& content) {
    const std::string first = options.scene.value_or(content.findScene("Main") ? "Main" : "Load_0");
    if (!content.findScene(first)) {
        engine::logError("unknown scene \"" + first + "\"");
        return std::nullopt;
    }
    return first;
}

}  // namespace app
