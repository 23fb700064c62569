#pragma once

namespace engine {

/// Whether the player can see and use the game, told the same way on every platform: Suspended when the
/// window loses focus, is minimised, hidden or covered, or the app goes to the background; Resumed when
/// all of that is over.
enum class Lifecycle { Suspended, Resumed };

}  // namespace engine
