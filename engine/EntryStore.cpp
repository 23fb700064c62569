/*
 * Decides whether a write may go ahead, and keeps a vector of entries in ascending name order. A
 * caller runs refusedEntry before placeEntry, because placeEntry checks neither the name nor the
 * limits. placeEntry and dropEntry find their spot by binary search, so a list that is out of
 * order would give duplicates or missed removals.
 */
#include "engine/EntryStore.h"

#include <algorithm>

namespace engine {

namespace {

constexpr std::size_t kMaxNameLength = 32;

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

auto findEntry(std::vector<Entry>& entries, std::string_view name) {
    return std::lower_bound(entries.begin(), entries.end(), name,
                            [](const Entry& entry, std::string_view n) { return entry.name < n; });
}

}  // namespace

bool isValidEntryName(std::string_view name) {
    return !name.empty() && name.size() <= kMaxNameLength && std::all_of(name.begin(), name.end(), isNameCharacter);
}

std::optional<std::string> refusedEntry(const std::vector<Entry>& entries, const EntryLimits& limits,
                                        std::string_view name, std::string_view text) {
    // The echoed name is cut to 32 characters, so an overlong one cannot swell the message.
    if (!isValidEntryName(name)) return "\"" + std::string(name.substr(0, kMaxNameLength)) + "\" is no entry name";
    if (text.size() > limits.maxBytes)
        return "it is larger than the " + std::to_string(limits.maxBytes) + " bytes an entry may hold";
    const bool isNew = std::none_of(entries.begin(), entries.end(), [name](const Entry& e) { return e.name == name; });
    // Replacing passes even when full: with maxEntries 3 and three entries held, a fourth name is
    // refused but new text for a held name is not.
    if (isNew && entries.size() >= limits.maxEntries)
        return "there are " + std::to_string(limits.maxEntries) + " already, the most kept";
    return std::nullopt;
}

void placeEntry(std::vector<Entry>& entries, std::string_view name, std::string_view text) {
    const auto at = findEntry(entries, name);
    if (at != entries.end() && at->name == name) {
        at->text = text;
        return;
    }
    entries.insert(at, Entry{std::string(name), std::string(text)});
}

void dropEntry(std::vector<Entry>& entries, std::string_view name) {
    const auto at = findEntry(entries, name);
    if (at != entries.end() && at->name == name) entries.erase(at);
}

}  // namespace engine
