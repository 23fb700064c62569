#pragma once

namespace engine {
class BehaviourRegistry;
}

namespace combat {

/// Registers the behaviour classes of this folder.
void registerBehaviours(engine::BehaviourRegistry& registry);

}  // namespace combat
