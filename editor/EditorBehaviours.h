#pragma once

namespace engine {
class BehaviourRegistry;
}

namespace editor {

/// Registers the editor's behaviour classes by the names content uses.
void registerBehaviours(engine::BehaviourRegistry& registry);

}  // namespace editor
