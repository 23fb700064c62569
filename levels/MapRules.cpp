/*
 * Checks a map against the placement rules and collects the faults instead of stopping at the
 * first. mapFaults walks the grid once, sorts each code with the predicates here and reads its
 * four neighbours through codeAt, which also answers for positions outside the grid, so the rules
 * need no border cases. The exits are counted on the way and compared at the end.
 */
#include "levels/MapRules.h"

#include <cmath>

#include "game/LevelCount.h"

namespace levels {
namespace {

constexpr int kSpikes = 87;
constexpr int kBelowGrid = -1;  // the wide floor under the grid

// Codes that pair with a fill tile count as filled space themselves, so they can stand side by
// side.
bool isFill(int code) { return code == 6 || pairsWithFill(code); }
bool isSolid(int code) { return code >= 1 && code <= 5; }

// The code of a cell; 0 beside and above the grid, kBelowGrid under it.
int codeAt(const LevelMap& map, int row, int column) {
    // The floor's -1 is non-zero but neither fill nor solid: in row 19 it supports a code that
    // needs four filled sides and does not disturb one without a tile.
    if (row >= kMapRows) return kBelowGrid;
    // Because this is 0, a code that pairs with fill is a fault in the first and last columns.
    if (row < 0 || column < 0 || column >= kMapColumns) return 0;
    const float v = map[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    // A bad neighbour reads as empty; its own cell reports it.
    return isCellCode(v) ? static_cast<int>(v) : 0;
}

}  // namespace

bool isCellCode(float value) {
    // The negated range test also turns away NaN, and it comes before the cast, which is undefined
    // for values an int cannot hold.
    if (!(value >= 0.0f && value <= 90.0f) || value != std::floor(value)) return false;
    const int v = static_cast<int>(value);
    return v <= 23 || (v >= 50 && v <= 58) || v >= 80;
}

bool pairsWithFill(int code) {
    switch (code) {
        case 7:
        case 9:
        case 11:
        case 13:
        case 15:
        case 17:
        case 20:
        case 21:
        case 22:
        case 87:
        case 88:
        case 89: return true;
        default: return false;
    }
}

bool isExitCode(int code) { return code >= 50 && code <= 58; }

bool isTileless(int code) {
    // Codes 8 to 23 are mixed, so the paired ones are taken out: 18 and 19 have no tile, 20 has
    // one.
    return (code >= 8 && code <= 23 && !pairsWithFill(code)) || isExitCode(code) || (code >= 80 && code <= 86) ||
           code == 90;
}

int exitsRequired(int builtInMap) { return builtInMap <= game::kLevelCount ? 1 : 0; }

std::vector<MapFault> mapFaults(const LevelMap& map, int exits, std::optional<MapCell> start) {
    std::vector<MapFault> faults;
    int found = 0;
    for (int r = 0; r < kMapRows; ++r)
        for (int c = 0; c < kMapColumns; ++c) {
            const float value = map[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (!isCellCode(value)) {
                faults.push_back({r, c, "no cell code"});
                continue;
            }
            const int v = static_cast<int>(value);
            if (v == 0) continue;
            if (r == 0) faults.push_back({r, c, "the top row must be empty"});
            // An exit counts even when its cell breaks another rule.
            if (isExitCode(v)) ++found;
            const int around[4] = {codeAt(map, r - 1, c), codeAt(map, r + 1, c), codeAt(map, r, c - 1),
                                   codeAt(map, r, c + 1)};
            if (pairsWithFill(v)) {
                for (int n : around)
                    if (n == 0) {
                        faults.push_back({r, c, "stands on a fill tile: needs a tile or an object on all four sides"});
                        // One empty side is enough; leaving the loop keeps this to one fault for
                        // the cell.
                        break;
                    }
            }
            if (isTileless(v)) {
                for (int n : around)
                    if (isFill(n)) {
                        faults.push_back({r, c, "has no tile: leaves a hole beside filled space"});
                        break;
                    }
            }
            if (v == kSpikes && !isSolid(around[0])) faults.push_back({r, c, "spikes hang under a solid tile"});
            // The hero fits a gap one cell high (many levels start him under a ceiling), not a solid tile.
            if (start && start->row == r && start->column == c && isSolid(v))
                faults.push_back({r, c, "the hero starts here: his cell must hold no solid tile"});
        }
    if (found != exits)
        faults.push_back({-1, -1,
                          exits == 1 ? "a map needs exactly one exit, it has " + std::to_string(found)
                                     : "this map holds no exit, it has " + std::to_string(found)});
    return faults;
}

}  // namespace levels
