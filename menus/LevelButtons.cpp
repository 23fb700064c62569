#include "menus/LevelButtons.h"

#include <iterator>

namespace menus {

namespace {

// The first level of each row of the old layout; a row's names start with one more "1" than the row before.
constexpr int kRowStarts[] = {1, 10, 18, 25, 31, 36};

}  // namespace

std::string levelButtonName(int level) {
    if (level < 1 || level > kLastNamedButtonLevel) return "B_level_" + std::to_string(level);
    int row = static_cast<int>(std::size(kRowStarts)) - 1;
    while (kRowStarts[row] > level) --row;
    return "B_level_" + std::string(static_cast<std::size_t>(row), '1') + std::to_string(level - kRowStarts[row] + 1);
}

}  // namespace menus
