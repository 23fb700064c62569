#pragma once

namespace engine {
class BehaviourRegistry;
}

namespace levels {

/// Registers the behaviour classes of this folder.
void registerBehaviours(engine::BehaviourRegistry& registry);

}  // namespace levels
