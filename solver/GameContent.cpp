/*
 * Serves behaviours and content through two plain pointers, whether this object loaded them itself
 * or borrows those of a running game.
 */
#include "solver/GameContent.h"

#include "app/GameBehaviours.h"

namespace solver {

// Members initialise in declaration order: the registry must exist before the content load uses
// it, and both before their raw pointers are taken.
GameContent::GameContent(const std::filesystem::path& root)
    : ownRegistry_(std::make_unique<engine::BehaviourRegistry>(gameRegistry())),
      ownContent_(std::make_unique<engine::Content>(engine::Content::loadDirectory(root, *ownRegistry_))),
      registry_(ownRegistry_.get()),
      content_(ownContent_.get()) {}

GameContent::GameContent(const engine::Content& content, const engine::BehaviourRegistry& registry)
    : registry_(&registry), content_(&content) {}

engine::BehaviourRegistry GameContent::gameRegistry() {
    engine::BehaviourRegistry registry;
    app::registerGameBehaviours(registry);
    return registry;
}

}  // namespace solver
