#pragma once

#include <string>

namespace menus {

/// The last level whose level-select button has a name of the old layout (and a field of Control_menu).
inline constexpr int kLastNamedButtonLevel = 39;

/// The object name of level n's button in the level select. Up to kLastNamedButtonLevel the names keep the
/// old layout's rows, each counting up from its own prefix of ones: "B_level_1" to "B_level_9" (levels 1 to
/// 9), "B_level_11" to "B_level_18" (10 to 17), "B_level_111" (18 on), "B_level_1111" (25 on),
/// "B_level_11111" (31 on), "B_level_111111" (36 to 39). Every later level's button says its level,
/// "B_level_<n>".
std::string levelButtonName(int level);

}  // namespace menus
