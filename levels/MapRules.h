#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levels/LevelMaps.h"

namespace levels {

/// A cell that breaks a rule of the maps, and which rule. Row and column -1: the map as a whole.
struct MapFault {
    int row;
    int column;
    std::string reason;
};

/// A cell of a map: row 0 at the top, column 0 on the left.
struct MapCell {
    int row;
    int column;
};

/// Whether the code is one the builder knows (0 and the codes that place something).
bool isCellCode(float value);
/// Codes that place a Block_6 tile and an object in front of it.
bool pairsWithFill(int code);
/// Codes that place no tile in their cell: enemies without a tile, exits, scenery, trigger point 3.
bool isTileless(int code);
/// The exits' codes.
bool isExitCode(int code);

/// How many exits a map must hold: one, except the spare built-in maps after the levels.
int exitsRequired(int builtInMap);

/// The rules every map keeps, in reading order of the cells: every value a whole-number cell code; row 0
/// empty; exactly `exits` exit codes; the codes with a tile and an object stand in filled space (a non-zero
/// code on all four sides, the wide floor under row 19 counting as one); the codes without a tile have no
/// filled cell beside them; spikes hang under a solid tile; where the hero starts (`start`, when given) no
/// solid tile stands, or he would start inside it. Empty when the map keeps them all.
std::vector<MapFault> mapFaults(const LevelMap& map, int exits = 1, std::optional<MapCell> start = std::nullopt);

}  // namespace levels
