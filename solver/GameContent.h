#pragma once

#include <filesystem>
#include <memory>

#include "engine/BehaviourRegistry.h"
#include "engine/Content.h"

namespace solver {

/// The game's behaviours and content, loaded once and then only read: any number of level runs, on any
/// number of threads, may share one.
class GameContent {
public:
    /// Loads every content file under `root` (the developers' tools: HOPSHOT_CONTENT_DIR, the source
    /// tree's); throws engine::ContentError on bad content.
    explicit GameContent(const std::filesystem::path& root);
    /// The content and behaviours a running game has loaded already; both must outlive this object.
    GameContent(const engine::Content& content, const engine::BehaviourRegistry& registry);

    const engine::Content& content() const { return *content_; }
    const engine::BehaviourRegistry& registry() const { return *registry_; }

private:
    static engine::BehaviourRegistry gameRegistry();

    std::unique_ptr<engine::BehaviourRegistry> ownRegistry_;
    std::unique_ptr<engine::Content> ownContent_;
    const engine::BehaviourRegistry* registry_;
    const engine::Content* content_;
};

}  // namespace solver
