#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/GameBehaviours.h"
#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "app/PictureRunner.h"
#include "app/WindowRunner.h"
#include "engine/BehaviourRegistry.h"
#include "engine/Content.h"
#include "engine/ContentError.h"
#include "engine/ContentSearch.h"
#include "engine/FileSettingsStore.h"
#include "engine/Log.h"
#include "engine/MemorySettingsStore.h"
#include "engine/sdl/SdlPaths.h"

namespace {

std::unique_ptr<engine::SettingsStore> openStore(const app::Options& options) {
    if (options.freshStore) return std::make_unique<engine::MemorySettingsStore>();
    const std::optional<std::filesystem::path> path = options.store ? options.store : engine::FileSettingsStore::defaultPath();
    if (path) return std::make_unique<engine::FileSettingsStore>(*path);
    engine::logWarning("no folder to keep saves in; progress lasts until the game closes");
    return std::make_unique<engine::MemorySettingsStore>();
}

// --content, else $HOPSHOT_CONTENT, else the first place that holds content; none says where it looked.
std::optional<std::filesystem::path> contentFolder(const app::Options& options) {
    if (!options.content.empty()) return options.content;
    if (const char* named = std::getenv("HOPSHOT_CONTENT"); named && *named) return std::filesystem::path(named);
    const auto candidates = engine::contentCandidates({engine::executableFolder(), HOPSHOT_INSTALLED_CONTENT});
    if (auto found = engine::findContentFolder(candidates)) return found;
    std::string looked;
    for (const auto& folder : candidates) looked += "\n  " + folder.string();
    std::fprintf(stderr, "hopshot: no content folder found; looked in:%s\nname one with --content DIR or HOPSHOT_CONTENT\n",
                 looked.c_str());
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    // Kept past main: in the browser the frames run after main has handed its loop to the page, and the
    // stack main used is reused by then.
    static app::Options options;
    try {
        options = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const app::UsageError& e) {
        std::fprintf(stderr, "hopshot: %s\n\n%s", e.what(), app::usage().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(app::usage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("hopshot %s\n", HOPSHOT_VERSION);
        return 0;
    }

    const std::optional<std::filesystem::path> folder = contentFolder(options);
    if (!folder) return 2;
    options.content = *folder;
    static engine::BehaviourRegistry registry;
    app::registerGameBehaviours(registry);
    static std::unique_ptr<engine::Content> content;
    try {
        content = std::make_unique<engine::Content>(engine::Content::loadDirectory(options.content, registry));
    } catch (const engine::ContentError& e) {
        std::fprintf(stderr, "hopshot: content error: %s\n", e.what());
        return 2;
    }

    static std::unique_ptr<engine::SettingsStore> store = openStore(options);
    for (const auto& [key, value] : options.sets) store->set(key, value);
    if (options.screenshot || options.record) return app::runPictures(options, *content, registry, *store);
    if (options.headless) return app::runHeadless(options, *content, registry, *store);
    return app::runWindow(options, *content, registry, *store);
}
