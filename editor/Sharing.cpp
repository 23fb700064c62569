/*
 * Supplies the actions behind the editor's save, levels, copy and paste buttons. installSharing
 * puts them into the shared set; save and copy then work on the current session's design and
 * report every outcome through tellEditor.
 */
#include "editor/Sharing.h"

#include "editor/Editor.h"
#include "editor/EditorSession.h"
#include "editor/MyLevels.h"
#include "editor/Opening.h"
#include "editor/ShareButtons.h"
#include "editor/SharedCode.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

namespace editor {

namespace {

std::string capitals(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

void save(engine::Engine& engine) {
    EditorSession& session = EditorSession::shared();
    try {
        // Read before setSavedAs, which changes the answer.
        const bool replacing = !session.savedAs().empty();
        // Keeping the returned entry makes the next save replace this level instead of adding
        // another. A failed save throws first and leaves savedAs alone.
        session.setSavedAs(MyLevels(engine.entries()).save(session.design(), session.savedAs()));
        tellEditor(engine, replacing ? "Saved over the level in My levels." : "Saved in My levels.");
    } catch (const MyLevelsError& e) {
        tellEditor(engine, e.what());
    }
}

void copy(engine::Engine& engine) {
    const levels::MapDesign& design = EditorSession::shared().design();
    std::string text;
    try {
        text = levels::encodeMap(design);
    } catch (const levels::MapCodeError& e) {
        tellEditor(engine, std::string("Nothing copied: ") + e.what() + ".");
        return;
    }
    // With no page address there is nothing to link to, so the bare code is copied.
    const std::optional<std::string> page = engine.device().pageAddress();
    if (page) text = linkTo(*page, design);
    if (!engine.device().copyText(text)) {
        tellEditor(engine, "Nothing copied: this device has no clipboard.");
        return;
    }
    tellEditor(engine,
               page ? "Link copied: send it and it opens the level." : "Code copied: paste it to share the level.");
}

}  // namespace

void installSharing() {
    ShareButtons& buttons = shareButtons();
    buttons.save = save;
    buttons.myLevels = [](engine::Engine& engine) { engine.loadScene(kMyLevelsScene); };
    buttons.copy = copy;
    // This only asks; Paste_Code picks up the result when it arrives.
    buttons.paste = [](engine::Engine& engine) { engine.device().requestPaste(); };
}

void tellEditor(engine::Engine& engine, const std::string& message) {
    // Without a scene, or with one that has no editor, the message is dropped.
    if (!engine.hasScene()) return;
    if (Editor* editor = Editor::of(engine.scene())) editor->tell(capitals(message));
}

}  // namespace editor
