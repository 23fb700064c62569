#pragma once

#include <array>

#include "game/LevelCount.h"

namespace levels {

/// The built-in maps: maps 1 to game::kLevelCount are the levels; the maps after them are spare maps that
/// no scene opens (they hold no exit, so they cannot be left).
constexpr int kMapRows = 20, kMapColumns = 12, kMapCount = 40;

/// A level map: [row][column], row 0 at the top, column 0 at the left; every value is a
/// whole-number cell code stored as a float.
using LevelMap = std::array<std::array<float, kMapColumns>, kMapRows>;

/// Built-in map n (1..kMapCount). n outside 1..kMapCount is a programming error (assert).
/// The maps are constant data: the returned reference stays valid for the whole program.
const LevelMap& builtInMap(int n);

}  // namespace levels
