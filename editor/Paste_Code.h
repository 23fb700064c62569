#pragma once

#include "engine/Behaviour.h"

namespace editor {

/// Takes a paste the editor's Paste button asked for when it arrives (at once on a desktop, some frames
/// later in a browser): a good code, or a link to one, opens in the editor as a level not kept yet; a bad
/// one changes nothing. Either way the editor says so. A paste asked for in an earlier visit of the editor
/// is dropped.
class Paste_Code : public engine::Behaviour {
public:
    void start() override;
    void update() override;
};

}  // namespace editor
