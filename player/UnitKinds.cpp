/*
 * Sorts units into kinds, two of them by looking up className() in fixed name lists and the
 * character by its C++ type. The three tests answer false for null, so callers can pass an
 * unchecked pointer.
 */
#include "player/UnitKinds.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "player/Character.h"

namespace player {

namespace {

constexpr std::array<std::string_view, 9> kEnemyClasses{"Vrag_g",   "Vrag_gr",     "Vrag_r",      "Vrag_red",      "Vrag_sinii",
                                                        "Vrag_fioletovii", "Vrag_serii", "Vrag_geltii", "Vrag_Sirenevii"};
// A subset of kEnemyClasses, so a point-driven unit is also an enemy.
constexpr std::array<std::string_view, 3> kPointDrivenClasses{"Vrag_serii", "Vrag_geltii", "Vrag_Sirenevii"};

template <std::size_t N>
bool registeredAs(const Unit* unit, const std::array<std::string_view, N>& names) {
    return unit && std::find(names.begin(), names.end(), unit->className()) != names.end();
}

}  // namespace

bool isEnemy(const Unit* unit) { return registeredAs(unit, kEnemyClasses); }

bool isPointDriven(const Unit* unit) { return registeredAs(unit, kPointDrivenClasses); }

// Unlike the exact name match above, the cast also accepts classes derived from Character.
bool isCharacter(const Unit* unit) { return dynamic_cast<const Character*>(unit) != nullptr; }

}  // namespace player
