#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

/// A persistent map from string keys to integers: the game's saved progress and switches.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    /// True when the key has been written.
    virtual bool has(const std::string& key) const = 0;
    /// The stored value, or 0 when the key is missing.
    virtual int get(const std::string& key) const = 0;
    /// Stores the value; a persistent store makes it durable before returning.
    virtual void set(const std::string& key, int value) = 0;
    /// Every key with its value, sorted by key.
    virtual std::vector<std::pair<std::string, int>> entries() const = 0;

    /// Between beginChanges and its endChanges, values change at once but a persistent store saves them
    /// only at the end, all in one write: changes that belong together (a purchase's coins and lives) are
    /// then on disk together or not at all. Pairs nest; the outermost end saves. See StoreChanges.
    virtual void beginChanges() {}
    virtual void endChanges() {}
};

/// Groups a store's changes for as long as it lives (SettingsStore::beginChanges).
class StoreChanges {
public:
    explicit StoreChanges(SettingsStore& store) : store_(store) { store_.beginChanges(); }
    ~StoreChanges() { store_.endChanges(); }
    StoreChanges(const StoreChanges&) = delete;
    StoreChanges& operator=(const StoreChanges&) = delete;

private:
    SettingsStore& store_;
};

}  // namespace engine
