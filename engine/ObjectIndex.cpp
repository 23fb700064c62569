#include "engine/ObjectIndex.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

void ObjectIndex::add(GameObject& object) {
    byName_[object.name()].push_back(&object);
    byTag_[object.tag()].push_back(&object);
}

void ObjectIndex::removeDead(const std::vector<GameObject*>& dead) {
    std::vector<std::pair<Group*, GameObject*>> gone;
    for (GameObject* object : dead) {
        gone.emplace_back(&byName_[object->name()], object);
        gone.emplace_back(&byTag_[object->tag()], object);
    }
    // Grouped by group, each group's dead still in creation order.
    std::stable_sort(gone.begin(), gone.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto first = gone.begin(); first != gone.end();) {
        const auto last = std::find_if(first, gone.end(), [&](const auto& g) { return g.first != first->first; });
        remove(*first->first, {&*first, static_cast<size_t>(last - first)});
        first = last;
    }
}

void ObjectIndex::remove(Group& group, std::span<const std::pair<Group*, GameObject*>> dead) {
    // The group and its dead run in the same order, so one pass that compares addresses finds them all;
    // it stops at the last one, which for dust (gone oldest first) is near the front.
    auto kept = group.begin();
    auto next = dead.begin();
    for (auto it = group.begin(); it != group.end(); ++it) {
        if (next == dead.end()) {
            kept = std::move(it, group.end(), kept);
            break;
        }
        if (*it == next->second) ++next;
        else *kept++ = *it;
    }
    group.erase(kept, group.end());
}

const ObjectIndex::Group& ObjectIndex::group(const Groups& groups, const std::string& key) {
    static const Group none;
    const auto it = groups.find(key);
    return it == groups.end() ? none : it->second;
}

}  // namespace engine
