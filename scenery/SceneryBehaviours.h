#pragma once

namespace engine {
class BehaviourRegistry;
}

namespace scenery {

/// Registers the behaviour classes of this folder.
void registerBehaviours(engine::BehaviourRegistry& registry);

}  // namespace scenery
