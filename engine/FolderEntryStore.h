#pragma once

#include "engine/EntryStore.h"

#include <filesystem>
#include <set>

namespace engine {

/// Entries kept as files `<name>.txt` in one folder, each replaced whole through a temporary file in that
/// folder (AtomicFile), so a crash or a kill leaves every entry old or new. The folder is read once, when
/// the store opens: each entry on its own, so one that cannot be read (cut short by another program, a
/// FIFO, a folder, a file over the bound, no permission) loses only itself, with a warning, and is left
/// where it is. Other files in the folder are left alone. Trouble never stops play: a folder that cannot
/// be made or written keeps what was read, and each refused write says why.
class FolderEntryStore final : public EntryStore {
public:
    /// Reads `folder` (a missing one is an empty store, made on the first write), removing temporaries
    /// that an interrupted write left. At most `limits.maxEntries` entries are read, at most
    /// `limits.maxBytes` each; a warning names each one left out (the first 20, then a count). A path that
    /// is there but no folder is refused with one warning; then every write is refused.
    FolderEntryStore(std::filesystem::path folder, EntryLimits limits);

    const std::vector<Entry>& entries() const override { return entries_; }
    bool has(std::string_view name) const override;
    std::optional<std::string> write(std::string_view name, std::string_view text) override;
    std::optional<std::string> remove(std::string_view name) override;
    const EntryLimits& limits() const override { return limits_; }

private:
    void load();
    std::filesystem::path fileOf(std::string_view name) const;

    std::filesystem::path folder_;
    EntryLimits limits_;
    std::vector<Entry> entries_;
    std::set<std::string, std::less<>> taken_;  // every entry file seen or written, readable or not
    std::optional<std::string> unusable_;       // why nothing may be written, when the folder is refused
};

}  // namespace engine
