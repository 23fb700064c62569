/*
 * Keeps entries in a vector in memory; an empty optional from write or remove means success.
 */
#include "engine/MemoryEntryStore.h"

#include <algorithm>

namespace engine {

bool MemoryEntryStore::has(std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(), [name](const Entry& e) { return e.name == name; });
}

std::optional<std::string> MemoryEntryStore::write(std::string_view name, std::string_view text) {
    // Checked before placeEntry, so a refused write places nothing and returns the reason.
    if (auto refused = refusedEntry(entries_, limits_, name, text)) return refused;
    placeEntry(entries_, name, text);
    return std::nullopt;
}

std::optional<std::string> MemoryEntryStore::remove(std::string_view name) {
    dropEntry(entries_, name);
    return std::nullopt;
}

}  // namespace engine
