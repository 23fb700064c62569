#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/DeviceServices.h"
#include "levels/MapCode.h"

namespace editor {

/// The text without the spaces, tabs and line ends around it (what a text editor or a message adds).
std::string_view trimmed(std::string_view text);

/// The map code a pasted text or a link's query holds: the `map` value of a link ("…?map=CODE&…") or the
/// text itself, without the spaces and line ends around it. Only looked at, never decoded here.
std::string_view codeIn(std::string_view text);

/// What a paste gives the editor: the design of a good code, or one sentence for the player saying why
/// there is none (nothing to paste, a clipboard that could not be read, a code that decodeMap refuses).
struct PastedCode {
    std::optional<levels::MapDesign> design;
    std::string message;  ///< "Pasted TOWER RUN." or "No level pasted: the code's checksum does not match ..."
};
PastedCode readPaste(const engine::Paste& paste);

/// The link that opens `design` in the page at `pageAddress` (its address without a query):
/// "<pageAddress>?map=<code>". The code is URL-safe as it is. Throws MapCodeError for a design with no code.
std::string linkTo(std::string_view pageAddress, const levels::MapDesign& design);

}  // namespace editor
