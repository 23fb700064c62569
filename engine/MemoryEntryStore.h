#pragma once

#include "engine/EntryStore.h"

namespace engine {

/// Entries that live only as long as the object, within the same limits as a persistent store: for tests
/// and for runs that must not touch what the player keeps.
class MemoryEntryStore final : public EntryStore {
public:
    explicit MemoryEntryStore(EntryLimits limits) : limits_(limits) {}

    const std::vector<Entry>& entries() const override { return entries_; }
    bool has(std::string_view name) const override;
    std::optional<std::string> write(std::string_view name, std::string_view text) override;
    std::optional<std::string> remove(std::string_view name) override;
    const EntryLimits& limits() const override { return limits_; }

private:
    EntryLimits limits_;
    std::vector<Entry> entries_;
};

}  // namespace engine
