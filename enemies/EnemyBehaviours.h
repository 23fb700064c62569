#pragma once

namespace engine {
class BehaviourRegistry;
}

namespace enemies {

/// Registers the behaviour classes of this folder.
void registerBehaviours(engine::BehaviourRegistry& registry);

}  // namespace enemies
