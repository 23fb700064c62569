/*
 * Polls the device each frame for an arrived paste, opens a good design in the shared session and
 * passes the message to the editor in both cases.
 */
#include "editor/Paste_Code.h"

#include "editor/EditorSession.h"
#include "editor/SharedCode.h"
#include "editor/Sharing.h"
#include "engine/DeviceServices.h"
#include "engine/Engine.h"

namespace editor {

void Paste_Code::start() { engine().device().takePaste(); }

void Paste_Code::update() {
    const std::optional<engine::Paste> paste = engine().device().takePaste();
    if (!paste) return;
    const PastedCode pasted = readPaste(*paste);
    if (pasted.design) EditorSession::shared().open(*pasted.design);
    tellEditor(engine(), pasted.message);
}

}  // namespace editor
