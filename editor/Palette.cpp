#include "editor/Palette.h"

#include <algorithm>
#include <iterator>

#include "levels/MapRules.h"

namespace editor {

namespace {

using G = Group;

// Tiles in the order a structure reads (top: left end, middle, right end; then wall, fill, wall).
constexpr PaletteItem kItems[] = {
    {"Top_left", G::Blocks, 1, 1},
    {"Top", G::Blocks, 3, 3},
    {"Top_right", G::Blocks, 2, 2},
    {"Wall_left", G::Blocks, 4, 4},
    {"Fill", G::Blocks, 6, 6},
    {"Wall_right", G::Blocks, 5, 5},
    {"Vrag_g", G::Enemies, 8, 7},
    {"Vrag_r", G::Enemies, 10, 9},
    {"Vrag_gr", G::Enemies, 12, 11},
    {"Vrag_red", G::Enemies, 14, 13},
    {"Vrag_sinii", G::Enemies, 16, 15},
    {"Vrag_fioletovii", G::Enemies, 18, 17},
    {"Vrag_Serii", G::Enemies, 19, 20},
    {"Vrag_Geltii", G::Enemies, 21, 21},
    {"Vrag_Sirenevii", G::Enemies, 23, 22},
    {"Exit", G::Exits, 50, 50},
    {"Exit_2", G::Exits, 51, 51},
    {"Exit_3", G::Exits, 52, 52},
    {"Exit_4", G::Exits, 53, 53},
    {"Exit_5", G::Exits, 54, 54},
    {"Exit_6", G::Exits, 55, 55},
    {"Exit_7", G::Exits, 56, 56},
    {"Exit_8", G::Exits, 57, 57},
    {"Exit_9", G::Exits, 58, 58},
    {"Shipi", G::Traps, 87, 87},
    {"Point_1", G::Traps, 88, 88},
    {"Point_2", G::Traps, 89, 89},
    {"Point_3", G::Traps, 90, 90},
    {"Derevo", G::Scenery, 80, 80},
    {"Derevo_2", G::Scenery, 83, 83},
    {"Derevo_3", G::Scenery, 84, 84},
    {"Derevo_4", G::Scenery, 85, 85},
    {"Derevo_5", G::Scenery, 86, 86},
    {"List_1", G::Scenery, 81, 81},
    {"List_2", G::Scenery, 82, 82},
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
    return "";
}

std::span<const PaletteItem> palette() { return kItems; }

std::span<const PaletteItem> itemsOf(Group group) {
    const auto first = std::find_if(std::begin(kItems), std::end(kItems),
                                    [group](const PaletteItem& item) { return item.group == group; });
    const auto last =
        std::find_if(first, std::end(kItems), [group](const PaletteItem& item) { return item.group != group; });
    return {first, last};
}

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

int codeFor(const PaletteItem& item, int current) {
    const bool overFill = current == 6 || levels::pairsWithFill(current);
    return overFill ? item.onFillCode : item.code;
}

}  // namespace editor
