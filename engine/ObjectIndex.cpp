#include "engine/ObjectIndex.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

ObjectIndex::Place ObjectIndex::place(const std::string& name, const std::string& tag) {
    return {&byName_[name], &byTag_[tag]};
}

void ObjectIndex::add(GameObject& object) { add(object, place(object.name(), object.tag())); }

void ObjectIndex::add(GameObject& object, Place place) {
    object.indexPlace_ = place;
    place.named->push_back(&object);
    place.tagged->push_back(&object);
}

void ObjectIndex::removeDead(const std::vector<GameObject*>& dead) {
    std::vector<std::pair<Group*, GameObject*>> gone;
    for (GameObject* object : dead) {
        gone.emplace_back(object->indexPlace_.named, object);
        gone.emplace_back(object->indexPlace_.tagged, object);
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
    // The group and its dead run in the same order, that of their ids: the first of the dead is found by
    // its id, and one pass from there that compares addresses finds the rest. It stops at the last one,
    // which for dust (gone oldest first) is near the first.
    const int firstId = dead.front().second->id();
    auto kept =
        std::lower_bound(group.begin(), group.end(), firstId, [](const GameObject* o, int id) { return o->id() < id; });
    auto next = dead.begin();
    for (auto it = kept; it != group.end(); ++it) {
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
