/*
 * Keeps the one shared set of button actions, created on first use.
 */
#include "editor/ShareButtons.h"

namespace editor {

ShareButtons& shareButtons() {
    static ShareButtons buttons;
    return buttons;
}

}  // namespace editor
