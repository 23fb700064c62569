#include "engine/ObjectIndex.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

void ObjectIndex::add(GameObject& object) {
    byName_[object.name()].push_back(&object);
    byTag_[object.tag()].push_back(&object);
}

void ObjectIndex::removeDead(const std::vector<GameObject*>& dead) {
    // Each touched group is swept once, however many of its objects go.
    std::vector<Group*> touched;
    for (const GameObject* object : dead) {
        touched.push_back(&byName_[object->name()]);
        touched.push_back(&byTag_[object->tag()]);
    }
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    for (Group* g : touched) std::erase_if(*g, [](const GameObject* o) { return !o->alive(); });
}

const ObjectIndex::Group& ObjectIndex::group(const Groups& groups, const std::string& key) {
    static const Group none;
    const auto it = groups.find(key);
    return it == groups.end() ? none : it->second;
}

}  // namespace engine
