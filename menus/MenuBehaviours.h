#pragma once

namespace engine {
class BehaviourRegistry;
}

namespace menus {

/// Registers the behaviour classes of this folder.
void registerBehaviours(engine::BehaviourRegistry& registry);

}  // namespace menus
