/*
 * Turns a grid of number codes into the objects of a level. The constructor loads the built-in
 * maps, onCreate finds the anchor, and start copies one map into the working grid and then walks
 * it, creating what the table of cell codes names for each cell. A map handed over through useMap
 * takes the place of the built-in one, but only if it arrives before start. The same table also
 * answers placementOf, so a picture of a map and the built level follow the same rows.
 */
#include "levels/GenLevel.h"

#include <array>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "levels/LevelMaps.h"

namespace levels {

namespace {

// Cell points lie 0.4 apart. Twelve columns run from -2.2 to -2.2 + 11 * 0.4 = 2.2, centred on the
// anchor; twenty rows run from 8.0 down to 8.0 - 19 * 0.4 = 0.4 above it.
constexpr float kCellSize = 0.4f;
constexpr float kFirstColumnX = -2.2f;
constexpr float kTopRowY = 8.0f;

void copyMap(const LevelMap& from, float (&to)[GenLevel::kRows][GenLevel::kColumns]) {
    for (int i = 0; i < GenLevel::kRows; ++i)
        for (int j = 0; j < GenLevel::kColumns; ++j) to[i][j] = from[i][j];
}

// What each cell code builds: the template, the variant a fresh clock-seeded draw of [1, 3) picks instead
// unless it gives 1 (none: no draw), whether a fill tile goes first at the cell point, and the offset of the
// object from the cell point. Any other code builds nothing.
struct CellCode {
    // Compared with == although it is a float: the codes are small whole numbers, which a float
    // holds exactly.
    float code;
    // A pointer to member, not a template: the row is resolved against the builder that places the
    // cell, so one constant table serves every GenLevel.
    engine::TemplateRef GenLevel::*what;
    engine::TemplateRef GenLevel::*variant;
    bool onFill;
    engine::Vec2 offset;
    const char* field;  // the name of `what`
};

using G = GenLevel;
constexpr engine::Vec2 kAtCell{0.0f, 0.0f};
constexpr engine::Vec2 kExitOffset{0.0f, 0.2f};

// Each row names its field twice: as a member and as the text that content and pictures use.
#define CELL(code, what, ...) \
    { code, &G::what, __VA_ARGS__, #what }
// Searched from the top, so a code must stand in one row only. Where an enemy has two codes, they
// differ just in the fill tile, as 7 (with) and 8 (without) do. Offsets written in braces contain
// a comma, which the macro survives because it passes its remaining arguments on whole.
const CellCode kCellCodes[] = {
    CELL(1, Block_1, nullptr, false, kAtCell),
    CELL(2, Block_2, nullptr, false, kAtCell),
    CELL(3, Block_3, nullptr, false, kAtCell),
    CELL(4, Block_4, nullptr, false, kAtCell),
    CELL(5, Block_5, nullptr, false, kAtCell),
    CELL(6, Block_6, nullptr, false, kAtCell),
    CELL(7, Vrag_g, &G::Vrag_g_v2, true, kAtCell),
    CELL(8, Vrag_g, &G::Vrag_g_v2, false, kAtCell),
    CELL(9, Vrag_r, &G::Vrag_r_v2, true, kAtCell),
    CELL(10, Vrag_r, &G::Vrag_r_v2, false, kAtCell),
    CELL(11, Vrag_gr, &G::Vrag_gr_v2, true, kAtCell),
    CELL(12, Vrag_gr, &G::Vrag_gr_v2, false, kAtCell),
    CELL(13, Vrag_red, &G::Vrag_red_v2, true, kAtCell),
    CELL(14, Vrag_red, &G::Vrag_red_v2, false, kAtCell),
    CELL(15, Vrag_sinii, &G::Vrag_sinii_v2, true, kAtCell),
    CELL(16, Vrag_sinii, &G::Vrag_sinii_v2, false, kAtCell),
    CELL(17, Vrag_fioletovii, &G::Vrag_fioletovii_v2, true, kAtCell),
    CELL(18, Vrag_fioletovii, &G::Vrag_fioletovii_v2, false, kAtCell),
    CELL(19, Vrag_Serii, nullptr, false, kAtCell),
    CELL(20, Vrag_Serii, nullptr, true, kAtCell),
    CELL(21, Vrag_Geltii, nullptr, true, kAtCell),
    CELL(22, Vrag_Sirenevii, nullptr, true, kAtCell),
    CELL(23, Vrag_Sirenevii, nullptr, false, kAtCell),
    CELL(50, Block_Exit, nullptr, false, kExitOffset),
    CELL(51, Block_Exit_2, nullptr, false, kExitOffset),
    CELL(52, Block_Exit_3, nullptr, false, kExitOffset),
    CELL(53, Block_Exit_4, nullptr, false, kExitOffset),
    CELL(54, Block_Exit_5, nullptr, false, kExitOffset),
    CELL(55, Block_Exit_6, nullptr, false, kExitOffset),
    CELL(56, Block_Exit_7, nullptr, false, kExitOffset),
    CELL(57, Block_Exit_8, nullptr, false, kExitOffset),
    CELL(58, Block_Exit_9, nullptr, false, kExitOffset),
    CELL(80, Derevo, nullptr, false, {0.6f, 0.6f}),
    CELL(81, List_1, nullptr, false, kAtCell),
    CELL(82, List_2, nullptr, false, kAtCell),
    CELL(83, Derevo_2, nullptr, false, {-0.2f, 0.6f}),
    CELL(84, Derevo_3, nullptr, false, {0.0f, 0.4f}),
    CELL(85, Derevo_4, nullptr, false, {0.0f, 0.4f}),
    CELL(86, Derevo_5, nullptr, false, {0.0f, 0.4f}),
    CELL(87, Shipi, nullptr, true, {0.0f, 0.1f}),
    CELL(88, Point_1, nullptr, true, kAtCell),
    CELL(89, Point_2, nullptr, true, kAtCell),
    CELL(90, Point_3, nullptr, false, kAtCell),
};
#undef CELL

// "map_<n>": the dump and content name of map n, kept for the whole program as the visitors want.
const char* mapFieldName(int n) {
    // Built once on the first call and never changed afterwards, so the pointers returned below
    // stay valid.
    static const std::array<std::string, GenLevel::kMaps> names = [] {
        std::array<std::string, GenLevel::kMaps> out;
        for (int i = 0; i < GenLevel::kMaps; ++i) out[i] = "map_" + std::to_string(i + 1);
        return out;
    }();
    // `n` counts from 1 and is not checked: callers must keep it within 1 to kMaps.
    return names[n - 1].c_str();
}

}  // namespace

GenLevel::GenLevel() {
    // Map numbers start at 1 and the array at 0, so map 1 lands in maps[0].
    for (int n = 1; n <= kMaps; ++n) copyMap(builtInMap(n), maps[n - 1]);
}

int GenLevel::levelNumberOf(const engine::Scene& scene) {
    const GenLevel* builder = of(scene);
    return builder ? builder->nember_level : 0;
}

GenLevel* GenLevel::of(const engine::Scene& scene) {
    engine::GameObject* root = scene.findWithTag("POL");
    return root ? root->behaviour<GenLevel>() : nullptr;
}

void GenLevel::useMap(const LevelMap& given, const std::string& leadsBackTo) {
    // Only stores the request. After start it would no longer change what was built, yet
    // playsGivenMap would report true and the exit would lead elsewhere.
    given_ = given;
    leadsBackTo_ = leadsBackTo;
}

std::optional<GenLevel::Placement> GenLevel::placementOf(float code) {
    // Needs no level, only the table: 7 gives "Vrag_g" on a fill tile with no offset, while 0
    // matches no row and gives nothing. The random variant is not reported.
    for (const CellCode& cell : kCellCodes)
        if (cell.code == code) return Placement{cell.field, cell.onFill, cell.offset};
    return std::nullopt;
}

void GenLevel::fields(engine::FieldVisitor& v) {
    HOPSHOT_FIELD(v, Public, Point_1);
    HOPSHOT_FIELD(v, Public, Point_2);
    HOPSHOT_FIELD(v, Public, Point_3);
    HOPSHOT_FIELD(v, Public, Block_1);
    HOPSHOT_FIELD(v, Public, Block_2);
    HOPSHOT_FIELD(v, Public, Block_3);
    HOPSHOT_FIELD(v, Public, Block_4);
    HOPSHOT_FIELD(v, Public, Block_5);
    HOPSHOT_FIELD(v, Public, Block_6);
    HOPSHOT_FIELD(v, Public, Block_Exit);
    HOPSHOT_FIELD(v, Public, Block_Exit_2);
    HOPSHOT_FIELD(v, Public, Block_Exit_3);
    HOPSHOT_FIELD(v, Public, Block_Exit_4);
    HOPSHOT_FIELD(v, Public, Block_Exit_5);
    HOPSHOT_FIELD(v, Public, Block_Exit_6);
    HOPSHOT_FIELD(v, Public, Block_Exit_7);
    HOPSHOT_FIELD(v, Public, Block_Exit_8);
    HOPSHOT_FIELD(v, Public, Block_Exit_9);
    HOPSHOT_FIELD(v, Public, Vrag_g);
    HOPSHOT_FIELD(v, Public, Vrag_g_v2);
    HOPSHOT_FIELD(v, Public, Vrag_r);
    HOPSHOT_FIELD(v, Public, Vrag_r_v2);
    HOPSHOT_FIELD(v, Public, Vrag_gr);
    HOPSHOT_FIELD(v, Public, Vrag_gr_v2);
    HOPSHOT_FIELD(v, Public, Vrag_red);
    HOPSHOT_FIELD(v, Public, Vrag_red_v2);
    HOPSHOT_FIELD(v, Public, Vrag_sinii);
    HOPSHOT_FIELD(v, Public, Vrag_sinii_v2);
    HOPSHOT_FIELD(v, Public, Vrag_fioletovii);
    HOPSHOT_FIELD(v, Public, Vrag_fioletovii_v2);
    HOPSHOT_FIELD(v, Public, Vrag_Serii);
    HOPSHOT_FIELD(v, Public, Vrag_Geltii);
    HOPSHOT_FIELD(v, Public, Vrag_Sirenevii);
    HOPSHOT_FIELD(v, Public, Derevo);
    HOPSHOT_FIELD(v, Public, Derevo_2);
    HOPSHOT_FIELD(v, Public, Derevo_3);
    HOPSHOT_FIELD(v, Public, Derevo_4);
    HOPSHOT_FIELD(v, Public, Derevo_5);
    HOPSHOT_FIELD(v, Public, List_1);
    HOPSHOT_FIELD(v, Public, List_2);
    HOPSHOT_FIELD(v, Public, Shipi);
    HOPSHOT_FIELD(v, Public, nember_level);
    HOPSHOT_FIELD(v, Private, target);
    // Each grid is handed over as a pointer to its first value plus its dimensions, relying on the
    // rows lying one after another in memory.
    for (int n = 1; n <= kMaps; ++n)
        v.grid(mapFieldName(n), engine::Access::Private, &maps[n - 1][0][0], kRows, kColumns);
    v.grid("map", engine::Access::Private, &map[0][0], kRows, kColumns);
}

void GenLevel::onCreate() { target = gameObject().collider(); }

void GenLevel::start() {
    // Must come before gener, which reads only the working map and would otherwise find zeros and
    // build nothing.
    zapolnenie_urovnia();
    gener();
}

void GenLevel::zapolnenie_urovnia() {
    // A given map wins whatever `nember_level` says; the number is not even looked at.
    if (given_) {
        copyMap(*given_, map);
        return;
    }
    const float* chosen = builtIn(nember_level);
    // Leaves `map` as it was, all zeros from its initialiser, and code 0 places nothing.
    if (!chosen) return;
    // `chosen` is flat and row-major: row 2, column 3 is value 2 * 12 + 3 = 27.
    for (int i = 0; i < kRows; ++i)
        for (int j = 0; j < kColumns; ++j) map[i][j] = chosen[i * kColumns + j];
}

// Both ends are checked because the number comes from the scene: 0 or kMaps + 1 gives null instead
// of reading outside the array.
const float* GenLevel::builtIn(int n) const { return n >= 1 && n <= kMaps ? &maps[n - 1][0][0] : nullptr; }

void GenLevel::gener() {
    // Without a collider there is no anchor to lay the grid out from, so the level stays empty.
    if (!target) return;
    engine::Vec2 anchor = target->gameObject().position().xy();
    engine::Vec2 cell{anchor.x + kFirstColumnX, anchor.y + kTopRowY};
    for (int i = 0; i < kRows; ++i) {
        for (int j = 0; j < kColumns; ++j) {
            // With the anchor at (0, 0), map[0][0] goes to (-2.2, 8.0), map[0][1] to (-1.8, 8.0)
            // and map[1][0] to (-2.2, 7.6).
            placeCell(map[i][j], cell);
            cell.x += kCellSize;
        }
        // Each row starts again from the anchor, read anew.
        anchor = target->gameObject().position().xy();
        // Twelve steps have moved x by 4.8, so it has to be set back. Only x follows the anchor
        // read anew; y keeps counting down from the first reading.
        cell.x = anchor.x + kFirstColumnX;
        cell.y -= kCellSize;
    }
}

void GenLevel::place(engine::TemplateRef what, engine::Vec2 at) { scene().instantiate(what, at); }

void GenLevel::placeVariant(engine::TemplateRef base, engine::TemplateRef variant, engine::Vec2 at) {
    // The upper bound is exclusive, so the draw gives 1 (base) or 2 (variant). Each such enemy
    // draws for itself, so one map can yield different mixes.
    place(engine().random().clockInt(1, 3) == 1 ? base : variant, at);
}

void GenLevel::placeCell(float code, engine::Vec2 at) {
    for (const CellCode& cell : kCellCodes) {
        if (cell.code != code) continue;
        // The fill tile stays on the cell point and only the object is shifted: code 87 puts
        // Block_6 at `at` and Shipi 0.1 above it.
        if (cell.onFill) place(Block_6, at);
        const engine::Vec2 where{at.x + cell.offset.x, at.y + cell.offset.y};
        // A null variant means a single template, placed without using up a draw.
        if (cell.variant) placeVariant(this->*cell.what, this->*cell.variant, where);
        else place(this->*cell.what, where);
        return;
    }
}

}  // namespace levels
