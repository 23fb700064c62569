#pragma once

#include <optional>

#include "engine/Vec2.h"

namespace editor {

/// Where the editor scene draws the grid, in world units: the whole map at once, as wide as a phone held
/// upright allows with the bar of tools under it (a level's own cells are 0.4 apart).
inline constexpr float kCell = 0.42f;
inline constexpr float kGridLeft = -2.52f;
inline constexpr float kGridTop = 5.15f;

struct Cell {
    int row;
    int column;
    bool operator==(const Cell&) const = default;
};

/// The middle of a cell of the grid.
engine::Vec2 cellCentre(Cell cell);
/// The cell under a world point, or nothing off the grid.
std::optional<Cell> cellAt(engine::Vec2 world);

}  // namespace editor
