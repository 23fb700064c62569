#pragma once

namespace engine {
class BehaviourRegistry;
}

namespace player {

/// Registers the behaviour classes of this folder.
void registerBehaviours(engine::BehaviourRegistry& registry);

}  // namespace player
