#pragma once

namespace engine {
class BehaviourRegistry;
}

namespace editor {

/// Registers the editor's behaviour classes by the names content uses, and sets what its Save, My levels,
/// Copy and Paste buttons do (installSharing).
void registerBehaviours(engine::BehaviourRegistry& registry);

}  // namespace editor
