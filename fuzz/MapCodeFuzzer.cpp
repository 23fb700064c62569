// Map codes from links and the clipboard: any text is decoded or refused with a MapCodeError, and what is
// accepted keeps the map's rules and has a code of its own that gives it back.

#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "levels/MapCode.h"
#include "levels/MapRules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view code(reinterpret_cast<const char*>(data), size);
    levels::MapDesign design;
    try {
        design = levels::decodeMap(code);
    } catch (const levels::MapCodeError&) {
        return 0;
    }
    fuzz::check(code.size() <= levels::kMaxMapCodeLength, "an accepted code is within the bound");
    fuzz::check(levels::designFaults(design).empty(), "an accepted map keeps the rules");
    fuzz::check(design.style >= 0 && design.style < levels::kMapStyles, "an accepted map has a tile set");
    fuzz::check(design.name.size() <= levels::kMaxMapNameLength, "an accepted name is within the bound");
    const levels::MapDesign again = levels::decodeMap(levels::encodeMap(design));
    fuzz::check(again.cells == design.cells && again.style == design.style && again.name == design.name,
                "what a code holds has a code of its own that holds the same");
    return 0;
}
