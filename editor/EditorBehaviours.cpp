#include "editor/EditorBehaviours.h"

#include "editor/Editor.h"
#include "editor/Open_Editor.h"
#include "engine/BehaviourRegistry.h"

namespace editor {

void registerBehaviours(engine::BehaviourRegistry& registry) {
    registry.add<Editor>("Editor");
    registry.add<Open_Editor>("Open_Editor");
}

}  // namespace editor
