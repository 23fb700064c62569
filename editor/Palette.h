#pragma once

#include <span>
#include <string>

namespace editor {

/// The groups of the editor's palette, in the order of their tabs.
enum class Group { Blocks, Enemies, Exits, Traps, Scenery };
inline constexpr int kGroups = 5;
/// A tab's caption.
const char* groupName(Group group);

/// One thing the palette paints. Where a kind exists both standing in the open and in front of a fill
/// tile (most enemies, the trigger points), one item paints the code that fits the cell it lands on.
struct PaletteItem {
    const char* name;  ///< its button is "Ed_Item_<name>"
    Group group;
    int code;        ///< what it paints on a cell that holds no fill tile
    int onFillCode;  ///< what it paints over a fill tile (6) or a code that stands on one
    float icon;      ///< the scale its picture is drawn at on its button (about 0.7 world units high)
};

/// Every item, grouped, in the order of their buttons.
std::span<const PaletteItem> palette();
/// The items of one group.
std::span<const PaletteItem> itemsOf(Group group);
/// The item that paints `code` (either of its codes), or null for 0 and the tile codes' neighbours.
const PaletteItem* itemOf(int code);
/// The item named so, or null.
const PaletteItem* itemNamed(const std::string& name);

/// The code `item` paints over a cell that holds `current`.
int codeFor(const PaletteItem& item, int current);

}  // namespace editor
