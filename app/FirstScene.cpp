/*
 * Settles a run's start as a scene name plus a function that prepares it. A link is looked at
 * first, then a map, then the named or default scene, and whichever branch ran, the name must be
 * found in the content. Failures are logged here, so the caller only has to stop on an empty
 * result.
 */
#include "app/FirstScene.h"

#include "app/Options.h"
#include "editor/MapLink.h"
#include "engine/Content.h"
#include "engine/Log.h"
#include "levels/GivenMap.h"
#include "levels/MapCode.h"

namespace app {

namespace {

FirstScene linkScreenWith(const std::string& code) {
    // Captures the code by value, so the stored function does not depend on the caller's string.
    return {"MapLink", [code](engine::Scene& scene) { editor::MapLink::give(scene, code); }};
}

}  // namespace

std::optional<FirstScene> firstScene(const Options& options, const engine::Content& content, bool linkScreen) {
    FirstScene first;
    if (options.link) {
        first = linkScreenWith(*options.link);
    } else if (options.map) {
        levels::MapDesign design;
        try {
            design = levels::decodeMap(*options.map);
        } catch (const levels::MapCodeError& e) {
            engine::logError(std::string("--map: ") + e.what());
            return std::nullopt;
        }
        // The code is decoded before this choice, so a bad `--map` ends the run even when the link
        // screen would open.
        if (linkScreen) first = linkScreenWith(*options.map);
        else first = {levels::styleScene(design.style), levels::playGivenMap(design.cells, "Main")};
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
