#pragma once

#include "levels/NextScenes.h"

namespace engine {
class GameObject;
}

namespace levels {

/// The next-scene table of the exit on `object`, whichever of the nine exit classes it carries; null for
/// an object without one. For tools that judge a level by where its exit leads.
const NextScenes* nextScenesOf(const engine::GameObject& object);

}  // namespace levels
