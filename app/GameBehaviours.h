#pragma once

namespace engine {
class BehaviourRegistry;
}

namespace app {

/// Registers every behaviour class of the game under its content name.
void registerGameBehaviours(engine::BehaviourRegistry& registry);

}  // namespace app
