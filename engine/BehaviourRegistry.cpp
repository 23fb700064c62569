/*
 * Keeps one entry per class name, holding its factory, its moments and its renewal. The lookups
 * never fail loudly: an unknown name gives a null instance, a null renewal or the default moments.
 */
#include "engine/BehaviourRegistry.h"

#include <algorithm>
#include <cassert>

namespace engine {

void BehaviourRegistry::addFactory(const std::string& className, Factory factory, Moments moments, Renewal renewal) {
    // emplace leaves an existing entry as it is, so the first registration of a name stays in
    // force where assertions are compiled out.
    const bool inserted = entries_.emplace(className, Entry{std::move(factory), moments, renewal}).second;
    assert(inserted && "behaviour class registered twice");
    (void)inserted;
}

std::unique_ptr<Behaviour> BehaviourRegistry::create(const std::string& className) const {
    const auto it = entries_.find(className);
    return it == entries_.end() ? nullptr : it->second.factory();
}

std::vector<std::string> BehaviourRegistry::classNames() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries_) names.push_back(name);
    // The map has no order of its own; sorting makes the list the same on each run.
    std::sort(names.begin(), names.end());
    return names;
}

Moments BehaviourRegistry::moments(const std::string& className) const {
    const auto it = entries_.find(className);
    // A default Moments has every flag true, so an unknown class is called too often rather than
    // missed.
    return it == entries_.end() ? Moments{} : it->second.moments;
}

BehaviourRegistry::Renewal BehaviourRegistry::renewal(const std::string& className) const {
    const auto it = entries_.find(className);
    return it == entries_.end() ? nullptr : it->second.renewal;
}

}  // namespace engine
