#pragma once

#include <box2d/b2_collision.h>

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

class b2Fixture;

namespace engine {

/// The fixtures of the enabled static bodies (a level's tiles), by the cells of a uniform grid that their
/// boxes in Box2D's tree reach. A static body's tree box changes only when it is made, moved, switched on
/// or changes its fixture, and the grid keeps it the way Box2D's tree does, so a query here finds the
/// fixtures that a query of the tree finds among the static ones, at the cost of a few cell lookups
/// instead of a descent through the whole tree.
class StaticGrid {
public:
    /// A fixture whose proxy Box2D has just made: its tree box is its box made fat by Box2D's margin.
    void add(b2Fixture& fixture);
    /// A fixture whose proxy Box2D is about to destroy (or has destroyed); nothing if it is not held.
    void remove(b2Fixture& fixture);
    /// Its body was just moved: the tree box follows as Box2D's tree follows a moved proxy.
    void moved(b2Fixture& fixture);

    /// Calls `visit(fixture)` once for each fixture held whose tree box overlaps `box`, until it returns
    /// false; returns false when stopped.
    template <class Visit>
    bool query(const b2AABB& box, Visit visit) const {
        const Cells q = cellsOf(box);
        for (const Item& item : large_)
            if (b2TestOverlap(item.treeBox, box) && !visit(*item.fixture)) return false;
        for (std::int32_t x = q.x0; x <= q.x1; ++x)
            for (std::int32_t y = q.y0; y <= q.y1; ++y) {
                const auto it = cells_.find(key(x, y));
                if (it == cells_.end()) continue;
                for (const Item& item : it->second) {
                    if (!b2TestOverlap(item.treeBox, box)) continue;
                    // An item held in several of the cells looked at is visited in the first of them only.
                    if (q.x0 != q.x1 || q.y0 != q.y1) {
                        const Cells c = cellsOf(item.treeBox);
                        if (x != std::max(c.x0, q.x0) || y != std::max(c.y0, q.y0)) continue;
                    }
                    if (!visit(*item.fixture)) return false;
                }
            }
        return true;
    }

private:
    struct Item {
        b2Fixture* fixture;
        b2AABB treeBox;
    };
    struct Cells {
        std::int32_t x0, y0, x1, y1;
    };
    static Cells cellsOf(const b2AABB& box);
    static std::uint64_t key(std::int32_t x, std::int32_t y) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
    }
    static bool large(const Cells& c);
    void place(b2Fixture& fixture, const b2AABB& treeBox);

    std::unordered_map<std::uint64_t, std::vector<Item>> cells_;
    std::vector<Item> large_;  // boxes over too many cells, looked at by every query
    std::unordered_map<const b2Fixture*, b2AABB> treeBoxes_;
};

}  // namespace engine
