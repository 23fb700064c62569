#pragma once

#include <optional>

#include "app/InputScript.h"

namespace engine {
class Engine;
}

namespace app {

/// Acts on input-script lines as a player would: taps, touches and one held finger (press, move,
/// release) through scripted fingers of its own, the Back key, and the lifecycle's focus lines. The headless and the window runner both play scripts
/// through it, so a script means the same in either.
class ScriptPlayer {
public:
    /// Scripted fingers are numbered from `firstFinger`, one more for each touch that lands.
    explicit ScriptPlayer(int firstFinger) : nextFinger_(firstFinger) {}

    /// Acts on `line` in `engine` before frame `frame`; a tap on an object the scene lacks, a move or a
    /// release with no finger held only warn. A press while a finger is held lets that one go first.
    void play(engine::Engine& engine, const InputLine& line, int frame);

private:
    int nextFinger_;
    std::optional<int> held_;
};

}  // namespace app
