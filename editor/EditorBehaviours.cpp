/*
 * Ties each editor behaviour class to the string that content asks for it by, then installs the
 * sharing actions; renaming a string here breaks content that still uses it.
 */
#include "editor/EditorBehaviours.h"

#include "editor/Editor.h"
#include "editor/MapLink.h"
#include "editor/MyLevelsScreen.h"
#include "editor/Open_Editor.h"
#include "editor/Paste_Code.h"
#include "editor/Sharing.h"
#include "engine/BehaviourRegistry.h"

namespace editor {

void registerBehaviours(engine::BehaviourRegistry& registry) {
    registry.add<Editor>("Editor");
    registry.add<Open_Editor>("Open_Editor");
    registry.add<MapLink>("MapLink");
    registry.add<MyLevelsScreen>("MyLevelsScreen");
    registry.add<Paste_Code>("Paste_Code");
    installSharing();
}

}  // namespace editor
