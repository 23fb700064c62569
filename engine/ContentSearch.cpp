/*
 * Lists the possible content folders in order of preference, then picks the first that holds a
 * scenes folder.
 */
#include "engine/ContentSearch.h"

#include <system_error>

namespace engine {

namespace fs = std::filesystem;

std::vector<fs::path> contentCandidates(const ContentPlaces& places) {
    std::vector<fs::path> candidates;
    if (places.executableFolder) {
        candidates.push_back(*places.executableFolder / "content");
        // Normalising only edits the text: /opt/game/bin becomes /opt/game/share/hopshot/content.
        candidates.push_back((*places.executableFolder / ".." / "share" / "hopshot" / "content").lexically_normal());
    }
    if (places.installedData) candidates.push_back(*places.installedData);
    return candidates;
}

std::optional<fs::path> findContentFolder(const std::vector<fs::path>& candidates) {
    for (const fs::path& folder : candidates) {
        std::error_code error;
        // With the error code, a missing path counts as no match instead of throwing.
        if (fs::is_directory(folder / "scenes", error)) return folder;
    }
    return std::nullopt;
}

}  // namespace engine
