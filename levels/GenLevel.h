#pragma once

#include "engine/Behaviour.h"
#include "engine/Refs.h"

namespace engine {
class Collider;
class Scene;
}  // namespace engine

namespace levels {

/// The level root's builder: before the first frame it copies the level's built-in map into `map` and lays
/// the level out from it, one pass over the 20 x 12 cells, copying the templates each cell code names.
class GenLevel : public engine::Behaviour {
public:
    static constexpr int kRows = 20;
    static constexpr int kColumns = 12;

    engine::TemplateRef Point_1, Point_2, Point_3;
    engine::TemplateRef Block_1, Block_2, Block_3, Block_4, Block_5, Block_6;
    engine::TemplateRef Block_Exit, Block_Exit_2, Block_Exit_3, Block_Exit_4, Block_Exit_5, Block_Exit_6, Block_Exit_7,
        Block_Exit_8, Block_Exit_9;
    engine::TemplateRef Vrag_g, Vrag_g_v2, Vrag_r, Vrag_r_v2, Vrag_gr, Vrag_gr_v2, Vrag_red, Vrag_red_v2, Vrag_sinii,
        Vrag_sinii_v2, Vrag_fioletovii, Vrag_fioletovii_v2;
    engine::TemplateRef Vrag_Serii, Vrag_Geltii, Vrag_Sirenevii;
    engine::TemplateRef Derevo, Derevo_2, Derevo_3, Derevo_4, Derevo_5;
    engine::TemplateRef List_1, List_2;
    engine::TemplateRef Shipi;
    /// The level number; selects the map (1 to 40; anything else builds nothing).
    int nember_level = 0;

private:
    engine::Collider* target = nullptr;
    float map_1[kRows][kColumns];
    float map_2[kRows][kColumns];
    float map_3[kRows][kColumns];
    float map_4[kRows][kColumns];
    float map_5[kRows][kColumns];
    float map_6[kRows][kColumns];
    float map_7[kRows][kColumns];
    float map_8[kRows][kColumns];
    float map_9[kRows][kColumns];
    float map_10[kRows][kColumns];
    float map_11[kRows][kColumns];
    float map_12[kRows][kColumns];
    float map_13[kRows][kColumns];
    float map_14[kRows][kColumns];
    float map_15[kRows][kColumns];
    float map_16[kRows][kColumns];
    float map_17[kRows][kColumns];
    float map_18[kRows][kColumns];
    float map_19[kRows][kColumns];
    float map_20[kRows][kColumns];
    float map_21[kRows][kColumns];
    float map_22[kRows][kColumns];
    float map_23[kRows][kColumns];
    float map_24[kRows][kColumns];
    float map_25[kRows][kColumns];
    float map_26[kRows][kColumns];
    float map_27[kRows][kColumns];
    float map_28[kRows][kColumns];
    float map_29[kRows][kColumns];
    float map_30[kRows][kColumns];
    float map_31[kRows][kColumns];
    float map_32[kRows][kColumns];
    float map_33[kRows][kColumns];
    float map_34[kRows][kColumns];
    float map_35[kRows][kColumns];
    float map_36[kRows][kColumns];
    float map_37[kRows][kColumns];
    float map_38[kRows][kColumns];
    float map_39[kRows][kColumns];
    float map_40[kRows][kColumns];
    float map[kRows][kColumns] = {};

public:
    /// `nember_level` of the scene's level root (the object tagged "POL"), or 0 when the scene has none.
    static int levelNumberOf(const engine::Scene& scene);

    /// Fills map_1 to map_40 from the built-in maps.
    GenLevel();

    void fields(engine::FieldVisitor& v) override;
    /// Caches the root's own box collider, whose position anchors the layout.
    void onCreate() override;
    /// Copies the chosen map, then builds the level.
    void start() override;

    /// Copies map `nember_level` into `map`; for a number without a map `map` stays all 0.
    void zapolnenie_urovnia();
    /// Creates every object `map` names, row by row from the top, each row left to right.
    void gener();

private:
    /// The built-in map of level n as 240 row-major values, or null when there is none.
    const float* builtIn(int n) const;
    /// Creates the objects of one cell code at the cell point.
    void placeCell(float code, engine::Vec2 at);
    /// Tiles and enemies, codes 1 to 23, at the cell point.
    void placeStructure(float code, engine::Vec2 at);
    /// Exits, codes 50 to 58, at the given point (0.2 above the cell point).
    void placeExit(float code, engine::Vec2 at);
    /// Trees, leaves, spikes and trigger points, codes 80 to 90, each at its offset from the cell point.
    void placeDecorAndMarks(float code, engine::Vec2 at);
    /// A fill tile, then the object on it, at the same point.
    void placeOnFill(engine::TemplateRef what, engine::Vec2 at);
    void placeOnFill(engine::TemplateRef base, engine::TemplateRef variant, engine::Vec2 at);
    /// An enemy of a kind with two templates: a fresh clock-seeded draw picks the base or the variant.
    void placeVariant(engine::TemplateRef base, engine::TemplateRef variant, engine::Vec2 at);
    void place(engine::TemplateRef what, engine::Vec2 at);
};

}  // namespace levels
