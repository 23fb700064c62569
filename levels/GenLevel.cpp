#include "levels/GenLevel.h"

#include <array>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "levels/LevelMaps.h"

namespace levels {

namespace {

constexpr float kCellSize = 0.4f;
constexpr float kFirstColumnX = -2.2f;
constexpr float kTopRowY = 8.0f;

void copyMap(const LevelMap& from, float (&to)[GenLevel::kRows][GenLevel::kColumns]) {
    for (int i = 0; i < GenLevel::kRows; ++i)
        for (int j = 0; j < GenLevel::kColumns; ++j) to[i][j] = from[i][j];
}

// "map_<n>": the dump and content name of map n, kept for the whole program as the visitors want.
const char* mapFieldName(int n) {
    static const std::array<std::string, GenLevel::kMaps> names = [] {
        std::array<std::string, GenLevel::kMaps> out;
        for (int i = 0; i < GenLevel::kMaps; ++i) out[i] = "map_" + std::to_string(i + 1);
        return out;
    }();
    return names[n - 1].c_str();
}

static_assert(GenLevel::kMaps == kMapCount);

}  // namespace

GenLevel::GenLevel() {
    for (int n = 1; n <= kMaps; ++n) copyMap(builtInMap(n), maps[n - 1]);
}

int GenLevel::levelNumberOf(const engine::Scene& scene) {
    engine::GameObject* root = scene.findWithTag("POL");
    const GenLevel* builder = root ? root->behaviour<GenLevel>() : nullptr;
    return builder ? builder->nember_level : 0;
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
    for (int n = 1; n <= kMaps; ++n)
        v.grid(mapFieldName(n), engine::Access::Private, &maps[n - 1][0][0], kRows, kColumns);
    v.grid("map", engine::Access::Private, &map[0][0], kRows, kColumns);
}

void GenLevel::onCreate() { target = gameObject().collider(); }

void GenLevel::start() {
    zapolnenie_urovnia();
    gener();
}

void GenLevel::zapolnenie_urovnia() {
    const float* chosen = builtIn(nember_level);
    if (!chosen) return;
    for (int i = 0; i < kRows; ++i)
        for (int j = 0; j < kColumns; ++j) map[i][j] = chosen[i * kColumns + j];
}

const float* GenLevel::builtIn(int n) const { return n >= 1 && n <= kMaps ? &maps[n - 1][0][0] : nullptr; }

void GenLevel::gener() {
    if (!target) return;
    engine::Vec2 anchor = target->gameObject().position().xy();
    engine::Vec2 cell{anchor.x + kFirstColumnX, anchor.y + kTopRowY};
    for (int i = 0; i < kRows; ++i) {
        for (int j = 0; j < kColumns; ++j) {
            placeCell(map[i][j], cell);
            cell.x += kCellSize;
        }
        // Each row starts again from the anchor, read anew.
        anchor = target->gameObject().position().xy();
        cell.x = anchor.x + kFirstColumnX;
        cell.y -= kCellSize;
    }
}

void GenLevel::place(engine::TemplateRef what, engine::Vec2 at) { scene().instantiate(what, at); }

void GenLevel::placeVariant(engine::TemplateRef base, engine::TemplateRef variant, engine::Vec2 at) {
    place(engine().random().clockInt(1, 3) == 1 ? base : variant, at);
}

void GenLevel::placeCell(float code, engine::Vec2 at) {
    // Codes 1 to 23, 50 to 58 and 80 to 90 never overlap, so the three tests below pick at most one code.
    placeStructure(code, at);
    placeExit(code, {at.x, at.y + 0.2f});
    placeDecorAndMarks(code, at);
}

void GenLevel::placeStructure(float code, engine::Vec2 at) {
    if (code == 1.0f) place(Block_1, at);
    else if (code == 2.0f) place(Block_2, at);
    else if (code == 3.0f) place(Block_3, at);
    else if (code == 4.0f) place(Block_4, at);
    else if (code == 5.0f) place(Block_5, at);
    else if (code == 6.0f) place(Block_6, at);
    else if (code == 7.0f) placeOnFill(Vrag_g, Vrag_g_v2, at);
    else if (code == 8.0f) placeVariant(Vrag_g, Vrag_g_v2, at);
    else if (code == 9.0f) placeOnFill(Vrag_r, Vrag_r_v2, at);
    else if (code == 10.0f) placeVariant(Vrag_r, Vrag_r_v2, at);
    else if (code == 11.0f) placeOnFill(Vrag_gr, Vrag_gr_v2, at);
    else if (code == 12.0f) placeVariant(Vrag_gr, Vrag_gr_v2, at);
    else if (code == 13.0f) placeOnFill(Vrag_red, Vrag_red_v2, at);
    else if (code == 14.0f) placeVariant(Vrag_red, Vrag_red_v2, at);
    else if (code == 15.0f) placeOnFill(Vrag_sinii, Vrag_sinii_v2, at);
    else if (code == 16.0f) placeVariant(Vrag_sinii, Vrag_sinii_v2, at);
    else if (code == 17.0f) placeOnFill(Vrag_fioletovii, Vrag_fioletovii_v2, at);
    else if (code == 18.0f) placeVariant(Vrag_fioletovii, Vrag_fioletovii_v2, at);
    else if (code == 19.0f) place(Vrag_Serii, at);
    else if (code == 20.0f) placeOnFill(Vrag_Serii, at);
    else if (code == 21.0f) placeOnFill(Vrag_Geltii, at);
    else if (code == 22.0f) placeOnFill(Vrag_Sirenevii, at);
    else if (code == 23.0f) place(Vrag_Sirenevii, at);
}

void GenLevel::placeExit(float code, engine::Vec2 at) {
    if (code == 50.0f) place(Block_Exit, at);
    else if (code == 51.0f) place(Block_Exit_2, at);
    else if (code == 52.0f) place(Block_Exit_3, at);
    else if (code == 53.0f) place(Block_Exit_4, at);
    else if (code == 54.0f) place(Block_Exit_5, at);
    else if (code == 55.0f) place(Block_Exit_6, at);
    else if (code == 56.0f) place(Block_Exit_7, at);
    else if (code == 57.0f) place(Block_Exit_8, at);
    else if (code == 58.0f) place(Block_Exit_9, at);
}

void GenLevel::placeDecorAndMarks(float code, engine::Vec2 at) {
    if (code == 80.0f) place(Derevo, {at.x + 0.6f, at.y + 0.6f});
    else if (code == 81.0f) place(List_1, at);
    else if (code == 82.0f) place(List_2, at);
    else if (code == 83.0f) place(Derevo_2, {at.x - 0.2f, at.y + 0.6f});
    else if (code == 84.0f) place(Derevo_3, {at.x, at.y + 0.4f});
    else if (code == 85.0f) place(Derevo_4, {at.x, at.y + 0.4f});
    else if (code == 86.0f) place(Derevo_5, {at.x, at.y + 0.4f});
    else if (code == 87.0f) {
        place(Block_6, at);
        place(Shipi, {at.x, at.y + 0.1f});
    } else if (code == 88.0f) placeOnFill(Point_1, at);
    else if (code == 89.0f) placeOnFill(Point_2, at);
    else if (code == 90.0f) place(Point_3, at);
}

void GenLevel::placeOnFill(engine::TemplateRef what, engine::Vec2 at) {
    place(Block_6, at);
    place(what, at);
}

void GenLevel::placeOnFill(engine::TemplateRef base, engine::TemplateRef variant, engine::Vec2 at) {
    place(Block_6, at);
    placeVariant(base, variant, at);
}

}  // namespace levels
