#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace editor {

/// Sets the editor's Save, My levels, Copy and Paste buttons (editor/ShareButtons.h), working on
/// EditorSession::shared():
/// - Save keeps the map in My levels, as a new level or over the one it was opened from;
/// - My levels opens that screen;
/// - Copy puts the map's code on the clipboard, or in a browser the page's link that opens it;
/// - Paste asks for the clipboard's text, which Paste_Code takes when it arrives: a good code (or a link
///   to one) opens in the editor as a level not kept yet, anything else changes nothing.
/// Each says what it did, or why not, on the editor's status lines.
void installSharing();

/// Tells the editor of the running scene, if there is one, in its own capitals.
void tellEditor(engine::Engine& engine, const std::string& message);

}  // namespace editor
