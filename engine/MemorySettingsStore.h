#pragma once

#include "engine/SettingsStore.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// A settings store that lives only as long as the object: for tests and for runs that must not touch
/// the saved progress.
class MemorySettingsStore final : public SettingsStore {
public:
    bool has(const std::string& key) const override;
    int get(const std::string& key) const override;
    /// Stores the value in memory. A key that is empty or holds anything but letters, digits and '_'
    /// is a programming error: it asserts in debug builds and is ignored otherwise.
    void set(const std::string& key, int value) override;
    std::vector<std::pair<std::string, int>> entries() const override;

private:
    std::map<std::string, int, std::less<>> values_;
};

}  // namespace engine
