#include "engine/StaticGrid.h"

#include <box2d/b2_common.h>
#include <box2d/b2_fixture.h>

#include <cmath>

namespace engine {

namespace {

// A level's tiles are 0.4 across; with Box2D's margin their tree boxes reach over two or three cells.
constexpr float kCell = 0.5f;
// A box over more cells than this is looked at by every query instead (the level root's floor is 17).
constexpr std::int64_t kMostCells = 64;

}  // namespace

StaticGrid::Cells StaticGrid::cellsOf(const b2AABB& box) {
    return {static_cast<std::int32_t>(std::floor(box.lowerBound.x / kCell)),
            static_cast<std::int32_t>(std::floor(box.lowerBound.y / kCell)),
            static_cast<std::int32_t>(std::floor(box.upperBound.x / kCell)),
            static_cast<std::int32_t>(std::floor(box.upperBound.y / kCell))};
}

bool StaticGrid::large(const Cells& c) {
    return (static_cast<std::int64_t>(c.x1) - c.x0 + 1) * (static_cast<std::int64_t>(c.y1) - c.y0 + 1) > kMostCells;
}

void StaticGrid::add(b2Fixture& fixture) {
    const b2Vec2 r(b2_aabbExtension, b2_aabbExtension);
    const b2AABB& box = fixture.GetAABB(0);
    b2AABB treeBox;
    treeBox.lowerBound = box.lowerBound - r;
    treeBox.upperBound = box.upperBound + r;
    place(fixture, treeBox);
}

void StaticGrid::place(b2Fixture& fixture, const b2AABB& treeBox) {
    treeBoxes_[&fixture] = treeBox;
    const Cells c = cellsOf(treeBox);
    if (large(c)) {
        large_.push_back({&fixture, treeBox});
        return;
    }
    for (std::int32_t x = c.x0; x <= c.x1; ++x)
        for (std::int32_t y = c.y0; y <= c.y1; ++y) cells_[key(x, y)].push_back({&fixture, treeBox});
}

void StaticGrid::remove(b2Fixture& fixture) {
    const auto held = treeBoxes_.find(&fixture);
    if (held == treeBoxes_.end()) return;
    auto drop = [&](std::vector<Item>& items) {
        std::erase_if(items, [&](const Item& item) { return item.fixture == &fixture; });
    };
    const Cells c = cellsOf(held->second);
    if (large(c)) {
        drop(large_);
    } else {
        for (std::int32_t x = c.x0; x <= c.x1; ++x)
            for (std::int32_t y = c.y0; y <= c.y1; ++y) {
                const auto it = cells_.find(key(x, y));
                drop(it->second);
                if (it->second.empty()) cells_.erase(it);
            }
    }
    treeBoxes_.erase(held);
}

void StaticGrid::moved(b2Fixture& fixture) {
    const auto held = treeBoxes_.find(&fixture);
    if (held == treeBoxes_.end()) return;
    // As Box2D's tree: a box still inside its tree box, which is not too large for it, keeps it.
    const b2Vec2 r(b2_aabbExtension, b2_aabbExtension);
    const b2AABB& box = fixture.GetAABB(0);
    b2AABB treeBox;
    treeBox.lowerBound = box.lowerBound - r;
    treeBox.upperBound = box.upperBound + r;
    if (held->second.Contains(box)) {
        b2AABB huge;
        huge.lowerBound = treeBox.lowerBound - 4.0f * r;
        huge.upperBound = treeBox.upperBound + 4.0f * r;
        if (huge.Contains(held->second)) return;
    }
    remove(fixture);
    place(fixture, treeBox);
}

}  // namespace engine
