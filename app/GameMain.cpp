/*
 * Takes the program from its arguments to an exit code: parse the options, answer those that only
 * print, find the content folder, pick the process that runs the mode, load the content, open the
 * store and run. Printing returns 0, bad arguments or content return 2, and otherwise the code
 * comes from the mode that ran.
 */
#include "app/GameMain.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "app/GameBehaviours.h"
#include "app/HeadlessRunner.h"
#include "app/WindowProgram.h"
#include "engine/BehaviourRegistry.h"
#include "engine/Content.h"
#include "engine/ContentError.h"
#include "engine/ContentSearch.h"
#include "engine/ExecutableFolder.h"
#include "engine/FileSettingsStore.h"
#include "engine/Log.h"
#include "engine/MemorySettingsStore.h"
#include "levels/MapCode.h"
#include "levels/MapRules.h"

namespace app {

namespace {

// Both the fresh store and the last fallback live in memory, but only the fallback warns, since
// there nobody asked for progress to be lost.
std::unique_ptr<engine::SettingsStore> openStore(const Options& options) {
    if (options.freshStore) return std::make_unique<engine::MemorySettingsStore>();
    const std::optional<std::filesystem::path> path =
        options.store ? options.store : engine::FileSettingsStore::defaultPath();
    if (path) return std::make_unique<engine::FileSettingsStore>(*path);
    engine::logWarning("no folder to keep saves in; progress lasts until the game closes");
    return std::make_unique<engine::MemorySettingsStore>();
}

// --content, else $HOPSHOT_CONTENT, else the first place that holds content; none says where it looked.
std::optional<std::filesystem::path> contentFolder(const Options& options, const std::filesystem::path& installed) {
    if (!options.content.empty()) return options.content;
    // A variable set to an empty string counts as not set, and the search below still runs.
    if (const char* named = std::getenv("HOPSHOT_CONTENT"); named && *named) return std::filesystem::path(named);
    const auto candidates = engine::contentCandidates({engine::executableFolder(), installed});
    if (auto found = engine::findContentFolder(candidates)) return found;
    std::string looked;
    for (const auto& folder : candidates) looked += "\n  " + folder.string();
    engine::logError("no content folder found; looked in:" + looked +
                     "\nname one with --content DIR or HOPSHOT_CONTENT");
    return std::nullopt;
}

}  // namespace

int gameMain(int argc, char** argv, const Program& program) {
    // Kept past main: in the browser the frames run after main has handed its loop to the page, and the
    // stack main used is reused by then.
    static Options options;
    try {
        options = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        // The brackets make the right side a std::string first; two plain character pointers could
        // not be added.
        engine::logError(e.what() + ("\n\n" + usage()));
        return 2;
    }
    if (options.help) {
        std::fputs(usage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("hopshot %s\n", HOPSHOT_VERSION);
        return 0;
    }
    // Like help and version, this is answered before the content search, so it works where no
    // content is installed. parseOptions has already held the number to 1..kMapCount.
    if (options.printMapCode) {
        const int n = *options.printMapCode;
        std::printf("%s\n", levels::encodeMap(levels::builtInDesign(n), levels::exitsRequired(n)).c_str());
        return 0;
    }

    const std::optional<std::filesystem::path> folder = contentFolder(options, program.installedContent);
    if (!folder) return 2;
    // Stored back so that the loader, the runners and the window program get the folder that was
    // found, not the empty option.
    options.content = *folder;
    // Pictures need drawing even when `--headless` is also given, so they are tested before it
    // both here and below. Without drawing in this process the window program takes over before
    // any content is loaded or store opened.
    const bool pictures = options.screenshot || options.record;
    if ((pictures || !options.headless) && !program.drawing) return runWindowProgram(argv, options.content);

    static engine::BehaviourRegistry registry;
    registerGameBehaviours(registry);
    static std::unique_ptr<engine::Content> content;
    try {
        content = std::make_unique<engine::Content>(engine::Content::loadDirectory(options.content, registry));
    } catch (const engine::ContentError& e) {
        engine::logError(std::string("content: ") + e.what());
        return 2;
    }

    static std::unique_ptr<engine::SettingsStore> store = openStore(options);
    // Written in command-line order before any scene starts; for a key given twice the later value
    // is written last.
    for (const auto& [key, value] : options.sets) store->set(key, value);
    if (pictures) return program.drawing->pictures(options, *content, registry, *store);
    if (options.headless) return runHeadless(options, *content, registry, *store);
    return program.drawing->window(options, *content, registry, *store);
}

}  // namespace app
