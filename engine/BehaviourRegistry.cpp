#include "engine/BehaviourRegistry.h"

#include <cassert>

namespace engine {

void BehaviourRegistry::addFactory(const std::string& className, Factory factory) {
    const bool inserted = factories_.emplace(className, std::move(factory)).second;
    assert(inserted && "behaviour class registered twice");
    (void)inserted;
}

std::unique_ptr<Behaviour> BehaviourRegistry::create(const std::string& className) const {
    const auto it = factories_.find(className);
    return it == factories_.end() ? nullptr : it->second();
}

std::vector<std::string> BehaviourRegistry::names() const {
    std::vector<std::string> result;
    for (const auto& [name, factory] : factories_) result.push_back(name);
    return result;
}

}  // namespace engine
