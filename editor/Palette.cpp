/*
 * Holds the fixed table of things the editor can paint and answers lookups in it by group, code or
 * name. The table lives as long as the program, so the spans and pointers handed out stay valid.
 * codeFor then settles which of an item's two codes a given cell receives.
 */
#include "editor/Palette.h"

#include <algorithm>
#include <iterator>

#include "levels/MapRules.h"

namespace editor {

namespace {

using G = Group;

// Tiles in the order a structure reads (top: left end, middle, right end; then wall, fill, wall).
constexpr PaletteItem kItems[] = {
    {"Top_left", G::Blocks, 1, 1, 1.8f},
    {"Top", G::Blocks, 3, 3, 1.8f},
    {"Top_right", G::Blocks, 2, 2, 1.8f},
    {"Wall_left", G::Blocks, 4, 4, 1.8f},
    {"Fill", G::Blocks, 6, 6, 1.8f},
    {"Wall_right", G::Blocks, 5, 5, 1.8f},
    {"Vrag_g", G::Enemies, 8, 7, 1.8f},
    {"Vrag_r", G::Enemies, 10, 9, 1.8f},
    {"Vrag_gr", G::Enemies, 12, 11, 1.8f},
    {"Vrag_red", G::Enemies, 14, 13, 1.8f},
    {"Vrag_sinii", G::Enemies, 16, 15, 1.8f},
    {"Vrag_fioletovii", G::Enemies, 18, 17, 1.8f},
    {"Vrag_Serii", G::Enemies, 19, 20, 1.8f},
    {"Vrag_Geltii", G::Enemies, 21, 21, 1.8f},
    {"Vrag_Sirenevii", G::Enemies, 23, 22, 1.8f},
    {"Exit", G::Exits, 50, 50, 0.9f},
    {"Exit_2", G::Exits, 51, 51, 0.9f},
    {"Exit_3", G::Exits, 52, 52, 0.9f},
    {"Exit_4", G::Exits, 53, 53, 0.9f},
    {"Exit_5", G::Exits, 54, 54, 0.9f},
    {"Exit_6", G::Exits, 55, 55, 0.9f},
    {"Exit_7", G::Exits, 56, 56, 0.9f},
    {"Exit_8", G::Exits, 57, 57, 0.9f},
    {"Exit_9", G::Exits, 58, 58, 0.9f},
    {"Shipi", G::Traps, 87, 87, 1.8f},
    {"Point_1", G::Traps, 88, 88, 2.2f},
    {"Point_2", G::Traps, 89, 89, 2.2f},
    {"Point_3", G::Traps, 90, 90, 2.2f},
    {"Derevo", G::Scenery, 80, 80, 0.45f},
    {"Derevo_2", G::Scenery, 83, 83, 0.45f},
    {"Derevo_3", G::Scenery, 84, 84, 0.6f},
    {"Derevo_4", G::Scenery, 85, 85, 0.6f},
    {"Derevo_5", G::Scenery, 86, 86, 0.6f},
    {"List_1", G::Scenery, 81, 81, 3.0f},
    {"List_2", G::Scenery, 82, 82, 3.0f},
};

}  // namespace

const char* groupName(Group group) {
    switch (group) {
        case G::Blocks: return "BLOCKS";
        case G::Enemies: return "ENEMIES";
        case G::Exits: return "EXITS";
        case G::Traps: return "TRAPS";
        case G::Scenery: return "SCENERY";
    }
    // Reached only by a value outside the enum.
    return "";
}

std::span<const PaletteItem> palette() { return kItems; }

// Relies on each group's items standing together in the table: the span runs from the group's
// first item to the next item of another group. Traps gives the four from "Shipi" to "Point_3"; an
// item placed away from its group would be missed.
std::span<const PaletteItem> itemsOf(Group group) {
    const auto first = std::find_if(std::begin(kItems), std::end(kItems),
                                    [group](const PaletteItem& item) { return item.group == group; });
    const auto last =
        std::find_if(first, std::end(kItems), [group](const PaletteItem& item) { return item.group != group; });
    return {first, last};
}

// Both codes lead to the same item: 8 and 7 each find "Vrag_g". Code 0 matches nothing.
const PaletteItem* itemOf(int code) {
    for (const PaletteItem& item : kItems)
        if (code != 0 && (item.code == code || item.onFillCode == code)) return &item;
    return nullptr;
}

const PaletteItem* itemNamed(const std::string& name) {
    for (const PaletteItem& item : kItems)
        if (name == item.name) return &item;
    return nullptr;
}

// For "Vrag_g", a cell holding 6 receives 7 and an empty cell (0) receives 8. An item whose two
// codes are equal, such as "Exit" with 50, paints the same everywhere.
int codeFor(const PaletteItem& item, int current) {
    const bool overFill = current == 6 || levels::pairsWithFill(current);
    return overFill ? item.onFillCode : item.code;
}

}  // namespace editor
