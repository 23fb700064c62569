#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editor/EditorLayout.h"
#include "editor/Look.h"
#include "engine/ObjectDef.h"
#include "engine/Refs.h"
#include "levels/MapCode.h"
#include "levels/MapRules.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace editor {

/// The editor's picture of a map: each cell drawn with the sprites its builder would place (in the map's
/// look, the offsets scaled to the grid), the scene's background swapped for the look's, a red frame on
/// each cell that breaks a rule, and the hero where the look's level scene starts him.
class GridView {
public:
    explicit GridView(engine::Scene& scene);

    /// Brings the picture up to `design` and `faults`: redraws the cells that changed since the last call,
    /// or every cell when the look did.
    void show(const levels::MapDesign& design, const std::vector<levels::MapFault>& faults);
    const Look& look() const { return look_; }
    /// Where a point of a level (world units of its scene) is drawn on the grid.
    engine::Vec2 onGrid(engine::Vec2 levelPoint) const;
    /// The sprite and its scale at which the builder's template for `field` is drawn on the grid, for
    /// pictures of the palette too. Empty when the look has no such template.
    struct Picture {
        std::string sprite;
        int layer = 0;
        float scale = 1.0f;
    };
    Picture pictureOf(const std::string& field) const;

private:
    engine::GameObject* make(const std::string& name, const Picture& picture, engine::Vec2 at, int layer);
    void drawCell(int row, int column, float code);
    void clearCell(int row, int column);
    void mark(const std::vector<levels::MapFault>& faults, const levels::LevelMap& cells);

    engine::Scene& scene_;
    Look look_;
    int style_ = -1;
    std::map<std::string, std::unique_ptr<engine::ObjectDef>> defs_;  // what the pictures are made from
    std::array<std::array<std::vector<engine::ObjectRef>, 12>, 20> pictures_{};
    std::array<std::array<float, 12>, 20> drawn_{};
    std::vector<engine::ObjectRef> marks_;
    engine::ObjectRef hero_;
    engine::ObjectRef floor_;
};

}  // namespace editor
