#include "app/FirstScene.h"

#include "app/Options.h"
#include "engine/Content.h"
#include "engine/Log.h"
#include "levels/GivenMap.h"
#include "levels/MapCode.h"

namespace app {

std::optional<FirstScene> firstScene(const Options& options, const engine::Content& content) {
    FirstScene first;
    if (options.map) {
        levels::MapDesign design;
        try {
            design = levels::decodeMap(*options.map);
        } catch (const levels::MapCodeError& e) {
            engine::logError(std::string("--map: ") + e.what());
            return std::nullopt;
        }
        first.name = levels::styleScene(design.style);
        first.prepare = levels::playGivenMap(design.cells, "Main");
    } else {
        first.name = options.scene.value_or(content.findScene("Main") ? "Main" : "Load_0");
    }
    if (!content.findScene(first.name)) {
        engine::logError("unknown scene \"" + first.name + "\"");
        return std::nullopt;
    }
    return first;
}

}  // namespace app
