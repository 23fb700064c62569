#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/EntryStore.h"

namespace app {

struct Options;

/// The folder of the settings file in use (`--store`, else the default one), where the key bindings and
/// the player's own levels are kept beside it; none for a store kept in memory (`--fresh-store`) or when
/// there is no place for saves.
std::optional<std::filesystem::path> savesFolder(const Options& options);

/// The player's own levels: the folder `my-levels` in the saves folder, or a store in memory where there
/// is none (so `--fresh-store` never touches them), within `limits`.
std::unique_ptr<engine::EntryStore> openMyLevels(const Options& options, const engine::EntryLimits& limits);

}  // namespace app
