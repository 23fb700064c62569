/*
 * Derives the saves folder from the path of the settings file, and from that decides whether the
 * player's levels live on disk or in memory.
 */
#include "app/SavesFolder.h"

#include "app/Options.h"
#include "engine/FileSettingsStore.h"
#include "engine/FolderEntryStore.h"
#include "engine/MemoryEntryStore.h"

namespace app {

std::optional<std::filesystem::path> savesFolder(const Options& options) {
    if (options.freshStore) return std::nullopt;
    const std::optional<std::filesystem::path> settings =
        options.store ? options.store : engine::FileSettingsStore::defaultPath();
    if (!settings) return std::nullopt;
    // A bare file name such as "settings.txt" has no parent path, so its folder is the working
    // directory, written as ".".
    return settings->has_parent_path() ? settings->parent_path() : std::filesystem::path(".");
}

std::unique_ptr<engine::EntryStore> openMyLevels(const Options& options, const engine::EntryLimits& limits) {
    if (const auto folder = savesFolder(options))
        return std::make_unique<engine::FolderEntryStore>(*folder / "my-levels", limits);
    return std::make_unique<engine::MemoryEntryStore>(limits);
}

}  // namespace app
