#pragma once

#include <filesystem>

#include "engine/BehaviourRegistry.h"
#include "engine/Content.h"

namespace solver {

/// The game's behaviours and content, loaded once and then only read: any number of level runs, on any
/// number of threads, may share one.
class GameContent {
public:
    /// Loads every content file under `root`; throws engine::ContentError on bad content.
    explicit GameContent(const std::filesystem::path& root = HOPSHOT_CONTENT_DIR);

    const engine::Content& content() const { return content_; }
    const engine::BehaviourRegistry& registry() const { return registry_; }

private:
    static engine::BehaviourRegistry gameRegistry();

    engine::BehaviourRegistry registry_;
    engine::Content content_;
};

}  // namespace solver
