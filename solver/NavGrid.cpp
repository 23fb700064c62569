/*
 * Estimates how many frames of running, falling and jumping separate the cells of a map from a set
 * of targets. The constructor marks solid and deadly cells, then addMoves() links each standable
 * cell to the cells it can reach. Links are stored under their destination, so distancesTo() can
 * search outward from the targets and cover all sources in one pass. The marks, floor included,
 * must be complete before the first addMoves(), which relies on them through standable().
 */
#include "solver/NavGrid.h"

#include <cmath>
#include <functional>
#include <queue>

namespace solver {

namespace {

constexpr float kCell = 0.4f;
constexpr float kFirstX = -2.2f;
constexpr float kTopY = 4.0f;
// A cell is 0.4 wide, so crossing it takes a third of a second: 20 frames at 60 a second.
constexpr float kRunCost = 20.0f;   // frames to run one cell at 1.2 units/s
constexpr float kJumpCost = 45.0f;  // a jump's rise and landing
constexpr float kFallCostPerRow = 4.0f;

bool isTile(float code) { return code >= 1.0f && code <= 5.0f; }
bool isSpikes(float code) { return code == 87.0f; }

}  // namespace

NavGrid::NavGrid(const levels::LevelMap& map) {
    for (int i = 0; i < kRows; ++i)
        for (int j = 0; j < levels::kMapColumns; ++j) {
            // The arrays begin at column kFirstColumn, so every access shifts the column by it.
            solid_[i][j - kFirstColumn] = isTile(map[i][j]);
            deadly_[i][j - kFirstColumn] = isSpikes(map[i][j]);
        }
    // This extra row lies under the last map row and lets a character stand there without a tile
    // below.
    for (int j = 0; j < kColumns; ++j) solid_[kRows][j] = true;  // the level root's floor
    reverse_.resize(kRows * kColumns);
    for (int i = 0; i < kRows; ++i)
        for (int j = kFirstColumn; j < kFirstColumn + kColumns; ++j)
            if (standable({i, j})) addMoves({i, j});
}

Cell NavGrid::cellAt(engine::Vec2 at) {
    // kTopY is the centre of row 0, so y = 3.1 gives 0.9 / 0.4 = 2.25, row 2. Positions off the
    // grid are clamped to its edge.
    const int row = static_cast<int>(std::lround((kTopY - at.y) / kCell));
    const int column = static_cast<int>(std::lround((at.x - kFirstX) / kCell));
    return {std::clamp(row, 0, kRows - 1), std::clamp(column, kFirstColumn, kFirstColumn + kColumns - 1)};
}

engine::Vec2 NavGrid::centreOf(Cell cell) {
    return {kFirstX + kCell * static_cast<float>(cell.column), kTopY - kCell * static_cast<float>(cell.row)};
}

bool NavGrid::inside(Cell cell) const {
    return cell.row >= 0 && cell.row < kRows && cell.column >= kFirstColumn && cell.column < kFirstColumn + kColumns;
}

// Also answers for cells off the grid: open beyond the sides and above the top, solid below the
// floor row. These tests must precede the array access.
bool NavGrid::solid(Cell cell) const {
    if (cell.column < kFirstColumn || cell.column >= kFirstColumn + kColumns || cell.row < 0) return false;
    if (cell.row > kRows) return true;
    return solid_[cell.row][cell.column - kFirstColumn];
}

bool NavGrid::standable(Cell cell) const {
    return inside(cell) && !solid(cell) && !deadly(cell) && solid({cell.row + 1, cell.column});
}

bool NavGrid::deadly(Cell cell) const { return inside(cell) && deadly_[cell.row][cell.column - kFirstColumn]; }

// The last row ends the fall even if it is not standable, so addMoves() still tests the result
// with deadly().
Cell NavGrid::landing(Cell cell) const {
    while (cell.row < kRows - 1 && !standable(cell)) ++cell.row;
    return cell;
}

Cell NavGrid::standingCell(engine::Vec2 at) const {
    // Lets a character overhanging a tile's edge count as standing on it: at x = 0.5 the nearest
    // column is 7, but column 6, centred at 0.2, is only 0.3 away and is taken if 7 is not
    // standable.
    constexpr float kHold = 0.2f + 0.14f;  // half a tile plus half the character's width
    const Cell cell = cellAt(at);
    if (standable(cell)) return cell;
    for (int step : {-1, 1}) {
        const Cell side{cell.row, cell.column + step};
        if (standable(side) && std::fabs(centreOf(side).x - at.x) < kHold) return side;
    }
    return landing(cell);
}

void NavGrid::addMoves(Cell from) {
    const int source = index(from);
    auto add = [&](Cell to, float cost) {
        if (inside(to)) reverse_[index(to)].push_back({source, cost});
    };
    for (int step : {-1, 1}) {
        const Cell side{from.row, from.column + step};
        if (!inside(side) || solid(side)) continue;
        // Spikes next door are jumped, not entered: the link goes to the landing two columns away,
        // and the run is skipped.
        if (deadly(side)) {
            const Cell beyond{from.row, from.column + 2 * step};
            if (inside(beyond) && !solid(beyond) && !deadly(landing(beyond))) add(landing(beyond), kJumpCost);
            continue;
        }
        const Cell rest = landing(side);
        // Stepping off a ledge three rows high costs 20 + 3 * 4 = 32.
        if (!deadly(rest)) add(rest, kRunCost + kFallCostPerRow * static_cast<float>(rest.row - from.row));
    }
    // A jump leaves the floors below the rising character: it lands one or two rows up, at most a cell aside.
    for (int up : {1, 2})
        for (int aside : {-1, 0, 1}) {
            const Cell top{from.row - up, from.column + aside};
            // Straight up costs 45, one column aside 45 + 20 = 65.
            if (standable(top) && !(up == 1 && aside == 0)) add(top, kJumpCost + kRunCost * std::abs(aside));
        }
}

std::vector<float> NavGrid::distancesTo(const std::vector<Cell>& targets) const {
    std::vector<float> cost(reverse_.size(), kUnreachable);
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    for (const Cell& target : targets)
        if (inside(target)) {
            // All targets start at 0 together, so a cell ends up with the cost to its cheapest
            // target; cells with no way there keep kUnreachable.
            cost[index(target)] = 0.0f;
            open.push({0.0f, index(target)});
        }
    while (!open.empty()) {
        const auto [d, at] = open.top();
        open.pop();
        // The queue cannot lower an entry's cost, so an improved cell is pushed again and its
        // outdated entries are dropped here.
        if (d > cost[at]) continue;
        for (const Move& move : reverse_[at])
            if (d + move.cost < cost[move.to]) {
                cost[move.to] = d + move.cost;
                open.push({cost[move.to], move.to});
            }
    }
    return cost;
}

}  // namespace solver
