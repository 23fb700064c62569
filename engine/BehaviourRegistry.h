#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {

/// Behaviour classes by the name content uses for them, and the settings key that switches the music.
class BehaviourRegistry {
public:
    using Factory = std::function<std::unique_ptr<Behaviour>()>;

    template <class T>
    void add(const std::string& className) {
        addFactory(className, [] { return std::make_unique<T>(); });
    }
    /// Registering a name twice is a programming error.
    void addFactory(const std::string& className, Factory factory);

    bool contains(const std::string& className) const { return factories_.count(className) != 0; }
    /// A new instance, or null for an unknown name.
    std::unique_ptr<Behaviour> create(const std::string& className) const;
    std::vector<std::string> names() const;

    /// The settings key whose value switches the music: it plays while the key is missing or 1. Empty (the
    /// default): music always plays.
    void setMusicSwitch(const std::string& key) { musicSwitch_ = key; }
    const std::string& musicSwitch() const { return musicSwitch_; }

private:
    std::map<std::string, Factory> factories_;
    std::string musicSwitch_;
};

}  // namespace engine
