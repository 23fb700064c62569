/*
 * Maps a level number to a scene name; the loading range is tested first, so a toLevelSelect
 * inside it has no effect.
 */
#include "levels/NextScenes.h"

namespace levels {

std::string NextScenes::after(int level) const {
    if (level >= 1 && level <= lastToLoading) return "Load_" + std::to_string(level + 1);
    if (toLevelSelect != 0 && level == toLevelSelect) return "Levels";
    return "";
}

}  // namespace levels
