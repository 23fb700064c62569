#pragma once

#include <functional>

namespace engine {
class Engine;
}

namespace editor {

/// What the editor's Save, My levels, Copy and Paste buttons do: set, before the editor opens, by the part
/// of the game that keeps the player's own levels and reaches the clipboard. Each works on
/// EditorSession::shared(). The editor shows only the buttons whose action is set.
struct ShareButtons {
    std::function<void(engine::Engine&)> save;
    std::function<void(engine::Engine&)> myLevels;
    std::function<void(engine::Engine&)> copy;
    std::function<void(engine::Engine&)> paste;
};

/// The program's one set of those actions.
ShareButtons& shareButtons();

}  // namespace editor
