#include <cstdio>
#include <memory>

#include "app/GameBehaviours.h"
#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "app/WindowRunner.h"
#include "engine/BehaviourRegistry.h"
#include "engine/Content.h"
#include "engine/ContentError.h"
#include "engine/FileSettingsStore.h"
#include "engine/MemorySettingsStore.h"

namespace {

std::unique_ptr<engine::SettingsStore> openStore(const app::Options& options) {
    if (options.freshStore) return std::make_unique<engine::MemorySettingsStore>();
    return std::make_unique<engine::FileSettingsStore>(options.store.value_or(engine::FileSettingsStore::defaultPath()));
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
    if (options.headless) return app::runHeadless(options, *content, registry, *store);
    return app::runWindow(options, *content, registry, *store);
}
