#pragma once

#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Refs.h"
#include "levels/LevelMaps.h"

namespace engine {
class Collider;
class Scene;
}  // namespace engine

namespace levels {

/// The level root's builder: before the first frame it copies the level's built-in map into `map` and lays
/// the level out from it, one pass over the 20 x 12 cells, copying the templates each cell code names.
class GenLevel : public engine::Behaviour {
public:
    static constexpr int kRows = kMapRows;
    static constexpr int kColumns = kMapColumns;
    static constexpr int kMaps = kMapCount;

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
    /// The level number; selects the map (1 to kMaps; anything else builds nothing).
    int nember_level = 0;

private:
    engine::Collider* target = nullptr;
    /// The built-in maps, map n at [n - 1]; dumped as map_1 to map_<kMaps>.
    float maps[kMaps][kRows][kColumns];
    float map[kRows][kColumns] = {};
    std::optional<LevelMap> given_;  // not fields: the working map shows what was built
    std::string leadsBackTo_;

public:
    /// `nember_level` of the scene's level root (the object tagged "POL"), or 0 when the scene has none.
    static int levelNumberOf(const engine::Scene& scene);
    /// The builder of the scene's level root, or null.
    static GenLevel* of(const engine::Scene& scene);

    /// Fills the maps from the built-in ones.
    GenLevel();

    void fields(engine::FieldVisitor& v) override;
    /// Caches the root's own box collider, whose position anchors the layout.
    void onCreate() override;
    /// Copies the chosen map, then builds the level.
    void start() override;

    /// Builds `given` instead of built-in map `nember_level`: a map that is none of the built-in ones (one
    /// made at run time), laid out by the same builder in any level scene. Call it before the root's first
    /// frame, as Engine::loadScene's preparation of the scene. The level number stays what the scene sets;
    /// such a level records no progress and its exit leads back to `leadsBackTo` (levels/ExitFlow.h).
    void useMap(const LevelMap& given, const std::string& leadsBackTo = "Main");
    /// Whether this level builds a map given to useMap.
    bool playsGivenMap() const { return given_.has_value(); }
    /// Where the exit of a map given to useMap leads.
    const std::string& leadsBackTo() const { return leadsBackTo_; }

    /// What the builder places for a cell code, for pictures of a map that is not built (the editor's grid):
    /// the template field of the code's object (the base template for the enemies with a variant), whether a
    /// fill tile (Block_6) goes under it, and the object's offset from the cell point. Nothing for a code that
    /// places nothing.
    struct Placement {
        std::string field;
        bool onFill;
        engine::Vec2 offset;
    };
    static std::optional<Placement> placementOf(float code);

    /// Copies map `nember_level` into `map` (or the map given to useMap); for a number without a map `map`
    /// stays all 0.
    void zapolnenie_urovnia();
    /// Creates every object `map` names, row by row from the top, each row left to right.
    void gener();

private:
    /// The built-in map of level n as 240 row-major values, or null when there is none.
    const float* builtIn(int n) const;
    /// Creates the objects of one cell code at the cell point, as the table of cell codes says.
    void placeCell(float code, engine::Vec2 at);
    /// An enemy of a kind with two templates: a fresh clock-seeded draw picks the base or the variant.
    void placeVariant(engine::TemplateRef base, engine::TemplateRef variant, engine::Vec2 at);
    void place(engine::TemplateRef what, engine::Vec2 at);
};

}  // namespace levels
