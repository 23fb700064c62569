#pragma once

#include <cstdint>
#include <cstdio>

#include "solver/Script.h"

namespace solver {

class GameContent;

/// Replays a script on a level and prints, every `every` frames, what the solver sees: the character,
/// the enemies (x marks a dying one), the enemy shots (*) and the exit; then the outcome.
void traceReplay(const GameContent& game, int level, std::int64_t clockMs, const Script& script, int every,
                 std::FILE* out);

}  // namespace solver
