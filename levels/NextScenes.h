#pragma once

#include <string>

namespace levels {

/// An exit's table of where leaving a level goes: levels 1 to `lastToLoading` go on to the next level's
/// loading scene ("Load_<level + 1>"), level `toLevelSelect` returns to the level select ("Levels"; 0 for
/// none), and any other level goes nowhere (empty).
struct NextScenes {
    int lastToLoading;
    int toLevelSelect;

    std::string after(int level) const;
};

}  // namespace levels
