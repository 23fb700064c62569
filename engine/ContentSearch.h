#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

/// Where the game looks for its content folder when no one names it (--content, $HOPSHOT_CONTENT).
struct ContentPlaces {
    std::optional<std::filesystem::path> executableFolder;  ///< the folder the executable runs from
    std::optional<std::filesystem::path> installedData;     ///< the folder it was configured to install to
};

/// The folders to try, in order: `content` next to the executable (a build, an unpacked folder),
/// `../share/hopshot/content` from it (an installed prefix, wherever it was moved), then the configured
/// install folder.
std::vector<std::filesystem::path> contentCandidates(const ContentPlaces& places);

/// The first candidate that holds content (a `scenes` folder), or none.
std::optional<std::filesystem::path> findContentFolder(const std::vector<std::filesystem::path>& candidates);

}  // namespace engine
