#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class GameObject;

/// A scene's objects grouped by name and by tag, each group in creation order, so that a find looks at
/// its own group rather than at every object. Names and tags never change once an object exists.
class ObjectIndex {
public:
    using Group = std::vector<GameObject*>;
    /// The two groups of a name and a tag: they stay where they are for the index's life.
    struct Place {
        Group* named = nullptr;
        Group* tagged = nullptr;
    };

    /// The groups of this name and this tag, made empty if new (for a caller that adds many alike).
    Place place(const std::string& name, const std::string& tag);
    /// Adds a new object at the end of its groups (objects come in creation order, their ids growing).
    void add(GameObject& object);
    /// The same with its groups found already: `place` of its name and tag.
    void add(GameObject& object, Place place);
    /// Takes the `dead` objects, given in creation order, out of their groups; call it before they are
    /// freed.
    void removeDead(const std::vector<GameObject*>& dead);

    /// The objects with this name (destroyed ones included until removed), in creation order.
    const Group& named(const std::string& name) const { return group(byName_, name); }
    /// The objects with this tag (destroyed ones included until removed), in creation order.
    const Group& tagged(const std::string& tag) const { return group(byTag_, tag); }

private:
    using Groups = std::unordered_map<std::string, Group>;
    static const Group& group(const Groups& groups, const std::string& key);
    static void remove(Group& group, std::span<const std::pair<Group*, GameObject*>> dead);

    Groups byName_;
    Groups byTag_;
};

}  // namespace engine
