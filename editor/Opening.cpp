/*
 * Moves between the editor, the levels list and a played design by loading scenes, handing the
 * design over on the way.
 */
#include "editor/Opening.h"

#include "editor/EditorSession.h"
#include "engine/Engine.h"
#include "levels/GivenMap.h"

namespace editor {

void playDesign(engine::Engine& engine, const levels::MapDesign& design, const std::string& backTo) {
    engine.loadScene(levels::styleScene(design.style), levels::playGivenMap(design.cells, backTo));
}

void editDesign(engine::Engine& engine, const levels::MapDesign& design, const std::string& entry) {
    // The session is filled before the load, so the design is there for the new scene.
    EditorSession::shared().open(design, entry);
    engine.loadScene(kEditorScene);
}

void leaveMyLevels(engine::Engine& engine) { engine.loadScene(kEditorScene); }

}  // namespace editor
