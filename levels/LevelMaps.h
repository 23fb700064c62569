#pragma once

#include <array>

namespace levels {

constexpr int kMapRows = 20, kMapColumns = 12, kMapCount = 40;
/// A level map: rows from the top (row 0) down, columns from the left; each cell holds a whole-number code.
using LevelMap = std::array<std::array<float, kMapColumns>, kMapRows>;

/// The built-in map of level n (1..40). n outside 1..40 is a programming error (assert).
const LevelMap& builtInMap(int n);

}  // namespace levels
