#include "levels/GenLevel.h"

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

}  // namespace

GenLevel::GenLevel() {
    copyMap(builtInMap(1), map_1);
    copyMap(builtInMap(2), map_2);
    copyMap(builtInMap(3), map_3);
    copyMap(builtInMap(4), map_4);
    copyMap(builtInMap(5), map_5);
    copyMap(builtInMap(6), map_6);
    copyMap(builtInMap(7), map_7);
    copyMap(builtInMap(8), map_8);
    copyMap(builtInMap(9), map_9);
    copyMap(builtInMap(10), map_10);
    copyMap(builtInMap(11), map_11);
    copyMap(builtInMap(12), map_12);
    copyMap(builtInMap(13), map_13);
    copyMap(builtInMap(14), map_14);
    copyMap(builtInMap(15), map_15);
    copyMap(builtInMap(16), map_16);
    copyMap(builtInMap(17), map_17);
    copyMap(builtInMap(18), map_18);
    copyMap(builtInMap(19), map_19);
    copyMap(builtInMap(20), map_20);
    copyMap(builtInMap(21), map_21);
    copyMap(builtInMap(22), map_22);
    copyMap(builtInMap(23), map_23);
    copyMap(builtInMap(24), map_24);
    copyMap(builtInMap(25), map_25);
    copyMap(builtInMap(26), map_26);
    copyMap(builtInMap(27), map_27);
    copyMap(builtInMap(28), map_28);
    copyMap(builtInMap(29), map_29);
    copyMap(builtInMap(30), map_30);
    copyMap(builtInMap(31), map_31);
    copyMap(builtInMap(32), map_32);
    copyMap(builtInMap(33), map_33);
    copyMap(builtInMap(34), map_34);
    copyMap(builtInMap(35), map_35);
    copyMap(builtInMap(36), map_36);
    copyMap(builtInMap(37), map_37);
    copyMap(builtInMap(38), map_38);
    copyMap(builtInMap(39), map_39);
    copyMap(builtInMap(40), map_40);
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
    v.grid("map_1", engine::Access::Private, &map_1[0][0], kRows, kColumns);
    v.grid("map_2", engine::Access::Private, &map_2[0][0], kRows, kColumns);
    v.grid("map_3", engine::Access::Private, &map_3[0][0], kRows, kColumns);
    v.grid("map_4", engine::Access::Private, &map_4[0][0], kRows, kColumns);
    v.grid("map_5", engine::Access::Private, &map_5[0][0], kRows, kColumns);
    v.grid("map_6", engine::Access::Private, &map_6[0][0], kRows, kColumns);
    v.grid("map_7", engine::Access::Private, &map_7[0][0], kRows, kColumns);
    v.grid("map_8", engine::Access::Private, &map_8[0][0], kRows, kColumns);
    v.grid("map_9", engine::Access::Private, &map_9[0][0], kRows, kColumns);
    v.grid("map_10", engine::Access::Private, &map_10[0][0], kRows, kColumns);
    v.grid("map_11", engine::Access::Private, &map_11[0][0], kRows, kColumns);
    v.grid("map_12", engine::Access::Private, &map_12[0][0], kRows, kColumns);
    v.grid("map_13", engine::Access::Private, &map_13[0][0], kRows, kColumns);
    v.grid("map_14", engine::Access::Private, &map_14[0][0], kRows, kColumns);
    v.grid("map_15", engine::Access::Private, &map_15[0][0], kRows, kColumns);
    v.grid("map_16", engine::Access::Private, &map_16[0][0], kRows, kColumns);
    v.grid("map_17", engine::Access::Private, &map_17[0][0], kRows, kColumns);
    v.grid("map_18", engine::Access::Private, &map_18[0][0], kRows, kColumns);
    v.grid("map_19", engine::Access::Private, &map_19[0][0], kRows, kColumns);
    v.grid("map_20", engine::Access::Private, &map_20[0][0], kRows, kColumns);
    v.grid("map_21", engine::Access::Private, &map_21[0][0], kRows, kColumns);
    v.grid("map_22", engine::Access::Private, &map_22[0][0], kRows, kColumns);
    v.grid("map_23", engine::Access::Private, &map_23[0][0], kRows, kColumns);
    v.grid("map_24", engine::Access::Private, &map_24[0][0], kRows, kColumns);
    v.grid("map_25", engine::Access::Private, &map_25[0][0], kRows, kColumns);
    v.grid("map_26", engine::Access::Private, &map_26[0][0], kRows, kColumns);
    v.grid("map_27", engine::Access::Private, &map_27[0][0], kRows, kColumns);
    v.grid("map_28", engine::Access::Private, &map_28[0][0], kRows, kColumns);
    v.grid("map_29", engine::Access::Private, &map_29[0][0], kRows, kColumns);
    v.grid("map_30", engine::Access::Private, &map_30[0][0], kRows, kColumns);
    v.grid("map_31", engine::Access::Private, &map_31[0][0], kRows, kColumns);
    v.grid("map_32", engine::Access::Private, &map_32[0][0], kRows, kColumns);
    v.grid("map_33", engine::Access::Private, &map_33[0][0], kRows, kColumns);
    v.grid("map_34", engine::Access::Private, &map_34[0][0], kRows, kColumns);
    v.grid("map_35", engine::Access::Private, &map_35[0][0], kRows, kColumns);
    v.grid("map_36", engine::Access::Private, &map_36[0][0], kRows, kColumns);
    v.grid("map_37", engine::Access::Private, &map_37[0][0], kRows, kColumns);
    v.grid("map_38", engine::Access::Private, &map_38[0][0], kRows, kColumns);
    v.grid("map_39", engine::Access::Private, &map_39[0][0], kRows, kColumns);
    v.grid("map_40", engine::Access::Private, &map_40[0][0], kRows, kColumns);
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

const float* GenLevel::builtIn(int n) const {
    if (n == 1) return &map_1[0][0];
    if (n == 2) return &map_2[0][0];
    if (n == 3) return &map_3[0][0];
    if (n == 4) return &map_4[0][0];
    if (n == 5) return &map_5[0][0];
    if (n == 6) return &map_6[0][0];
    if (n == 7) return &map_7[0][0];
    if (n == 8) return &map_8[0][0];
    if (n == 9) return &map_9[0][0];
    if (n == 10) return &map_10[0][0];
    if (n == 11) return &map_11[0][0];
    if (n == 12) return &map_12[0][0];
    if (n == 13) return &map_13[0][0];
    if (n == 14) return &map_14[0][0];
    if (n == 15) return &map_15[0][0];
    if (n == 16) return &map_16[0][0];
    if (n == 17) return &map_17[0][0];
    if (n == 18) return &map_18[0][0];
    if (n == 19) return &map_19[0][0];
    if (n == 20) return &map_20[0][0];
    if (n == 21) return &map_21[0][0];
    if (n == 22) return &map_22[0][0];
    if (n == 23) return &map_23[0][0];
    if (n == 24) return &map_24[0][0];
    if (n == 25) return &map_25[0][0];
    if (n == 26) return &map_26[0][0];
    if (n == 27) return &map_27[0][0];
    if (n == 28) return &map_28[0][0];
    if (n == 29) return &map_29[0][0];
    if (n == 30) return &map_30[0][0];
    if (n == 31) return &map_31[0][0];
    if (n == 32) return &map_32[0][0];
    if (n == 33) return &map_33[0][0];
    if (n == 34) return &map_34[0][0];
    if (n == 35) return &map_35[0][0];
    if (n == 36) return &map_36[0][0];
    if (n == 37) return &map_37[0][0];
    if (n == 38) return &map_38[0][0];
    if (n == 39) return &map_39[0][0];
    if (n == 40) return &map_40[0][0];
    return nullptr;
}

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
