/*
 * Builds the registry, then loads the content against it; registry_ must stay declared before
 * content_, as members initialise in that order.
 */
#include "solver/GameContent.h"

#include "app/GameBehaviours.h"

namespace solver {

GameContent::GameContent(const std::filesystem::path& root)
    : registry_(gameRegistry()), content_(engine::Content::loadDirectory(root, registry_)) {}

engine::BehaviourRegistry GameContent::gameRegistry() {
    engine::BehaviourRegistry registry;
    app::registerGameBehaviours(registry);
    return registry;
}

}  // namespace solver
