#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One saved text and the name it is kept under.
struct Entry {
    std::string name;
    std::string text;
};

/// How much an entry store keeps: a write past either bound is refused.
struct EntryLimits {
    std::size_t maxEntries = 0;
    std::size_t maxBytes = 0;  ///< of one entry's text
};

/// True when `name` can name an entry: 1 to 32 ASCII letters, digits, '-' and '_' (a file name anywhere).
bool isValidEntryName(std::string_view name);

/// Named texts kept beside the settings (the player's own levels, say), within EntryLimits. What an
/// entry means is the caller's business: the store keeps bytes. An entry that cannot be read back is
/// left out of entries() but keeps its name taken (has()), so that nothing is written over it.
class EntryStore {
public:
    virtual ~EntryStore() = default;

    /// Every entry that reads back whole, sorted by name.
    virtual const std::vector<Entry>& entries() const = 0;
    /// True when the name is in use, by a readable entry or by one that could not be read.
    virtual bool has(std::string_view name) const = 0;
    /// Creates or replaces an entry; a persistent store makes it durable before returning, all of it or
    /// none. Returns why it could not (a bad name, a text over the bound, a full store, a failed write),
    /// or nothing; on failure the store and what it keeps are as they were.
    virtual std::optional<std::string> write(std::string_view name, std::string_view text) = 0;
    /// Removes an entry (a missing one is no error). Returns why it could not, or nothing.
    virtual std::optional<std::string> remove(std::string_view name) = 0;
    virtual const EntryLimits& limits() const = 0;
};

// What the stores share.

/// Why `text` may not be written as entry `name` to a store holding `entries` within `limits`, or nothing.
/// Both stores refuse in the same words.
std::optional<std::string> refusedEntry(const std::vector<Entry>& entries, const EntryLimits& limits,
                                        std::string_view name, std::string_view text);

/// Puts the entry into the sorted list, replacing one of the same name.
void placeEntry(std::vector<Entry>& entries, std::string_view name, std::string_view text);
/// Takes the named entry out of the sorted list, if it is there.
void dropEntry(std::vector<Entry>& entries, std::string_view name);

}  // namespace engine
