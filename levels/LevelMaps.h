#pragma once

#include <array>

namespace levels {

constexpr int kMapRows = 20, kMapColumns = 12, kMapCount = 40;

/// A level map: [row][column], row 0 at the top, column 0 at the left; every value is a
/// whole-number cell code stored as a float.
using LevelMap = std::array<std::array<float, kMapColumns>, kMapRows>;

/// The built-in map of level n (1..40). n outside 1..40 is a programming error (assert).
/// The maps are constant data: the returned reference stays valid for the whole program.
const LevelMap& builtInMap(int n);

}  // namespace levels
