/*
 * Converts between grid cells and world points; row 0 is at the top, so rows grow as y falls.
 */
#include "editor/EditorLayout.h"

#include <cmath>

#include "levels/LevelMaps.h"

namespace editor {

engine::Vec2 cellCentre(Cell cell) {
    return {kGridLeft + kCell * (static_cast<float>(cell.column) + 0.5f),
            kGridTop - kCell * (static_cast<float>(cell.row) + 0.5f)};
}

std::optional<Cell> cellAt(engine::Vec2 world) {
    // Floor keeps points left of the grid out: -0.5 becomes -1, where a bare cast would give
    // column 0.
    const int column = static_cast<int>(std::floor((world.x - kGridLeft) / kCell));
    const int row = static_cast<int>(std::floor((kGridTop - world.y) / kCell));
    if (row < 0 || row >= levels::kMapRows || column < 0 || column >= levels::kMapColumns) return std::nullopt;
    return Cell{row, column};
}

}  // namespace editor
