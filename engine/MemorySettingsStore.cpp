/*
 * Keeps integer settings in a sorted map in memory, checking each key as it is set.
 */
#include "engine/MemorySettingsStore.h"

#include "engine/SettingsKey.h"

#include <cassert>

namespace engine {

bool MemorySettingsStore::has(const std::string& key) const { return values_.contains(key); }

int MemorySettingsStore::get(const std::string& key) const {
    const auto found = values_.find(key);
    // A missing key reads as 0, just like a stored 0; has() tells them apart.
    return found == values_.end() ? 0 : found->second;
}

void MemorySettingsStore::set(const std::string& key, int value) {
    assert(isValidSettingsKey(key) && "settings keys are letters, digits and '_'");
    // Still rejects the key when NDEBUG removes the assert.
    if (!isValidSettingsKey(key)) {
        return;
    }
    values_[key] = value;
}

std::vector<std::pair<std::string, int>> MemorySettingsStore::entries() const {
    // Copied out in key order.
    return {values_.begin(), values_.end()};
}

}  // namespace engine
