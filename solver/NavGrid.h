#pragma once

#include <array>
#include <vector>

#include "engine/Vec2.h"
#include "levels/LevelMaps.h"

namespace solver {

/// A cell of the navigation grid: map row and column; columns -1 and 12 are the open strips beside the
/// tiles, where the character runs before it turns at the screen edge.
struct Cell {
    int row = 0;
    int column = 0;
    bool operator==(const Cell&) const = default;
};

/// Where the character can stand in a level and how it gets from one place to another: running to a
/// neighbouring cell (falling where there is no floor), jumping up one or two rows through the floors,
/// and jumping over a cell of spikes.
/// Distances are in rough frame costs and answer "how far is the nearest of these cells".
class NavGrid {
public:
    static constexpr int kRows = levels::kMapRows;
    static constexpr int kFirstColumn = -1;
    static constexpr int kColumns = levels::kMapColumns + 2;
    static constexpr float kUnreachable = 1e9f;

    explicit NavGrid(const levels::LevelMap& map);

    /// The cell holding a world point (the character's or an enemy's centre).
    static Cell cellAt(engine::Vec2 at);
    /// The centre of a cell in world units.
    static engine::Vec2 centreOf(Cell cell);

    bool inside(Cell cell) const;
    /// A tile that bodies stand on and run into (codes 1 to 5); the level root's floor under row 19.
    bool solid(Cell cell) const;
    /// Open, with something solid under it, and no spikes.
    bool standable(Cell cell) const;
    /// Holds spikes (code 87): touching them kills.
    bool deadly(Cell cell) const;
    /// The cell a body dropped into `cell` comes to rest in (itself when standable).
    Cell landing(Cell cell) const;
    /// The standable cell of a body standing at `at` (centre, world units) that is still held by the floor
    /// of a neighbouring cell while its own cell has none; otherwise where it comes to rest.
    Cell standingCell(engine::Vec2 at) const;

    /// Costs from every cell to the nearest of `targets`, along the moves above; kUnreachable where no way
    /// leads. Indexed by index().
    std::vector<float> distancesTo(const std::vector<Cell>& targets) const;
    static int index(Cell cell) { return cell.row * kColumns + (cell.column - kFirstColumn); }

private:
    struct Move {
        int to;
        float cost;
    };
    void addMoves(Cell from);

    std::array<std::array<bool, kColumns>, kRows + 1> solid_{};
    std::array<std::array<bool, kColumns>, kRows + 1> deadly_{};
    std::vector<std::vector<Move>> reverse_;  // reverse_[to] holds the moves that arrive there
};

}  // namespace solver
