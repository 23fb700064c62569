/*
 * Places a first batch of flakes at fixed points, then adds more at random from two spots beside
 * the object. start ignores the cap, while update counts whatever carries the tag before it draws.
 */
#include "scenery/Gen_sneg.h"

#include <array>

#include "engine/Engine.h"
#include "engine/Scene.h"

namespace scenery {

namespace {
constexpr std::size_t kCap = 55;
// World points of the first flakes; even entries take Sneg_1, odd ones Sneg_2.
constexpr std::array<engine::Vec2, 8> kFirstFlakes{{{1, 3}, {-2, 3}, {2, 4}, {-3, 4}, {0, 3}, {0, 5}, {1, 6}, {-1, 6}}};
}  // namespace

void Gen_sneg::fields(engine::FieldVisitor& v) {
    HOPSHOT_FIELD(v, Public, Sneg_1);
    HOPSHOT_FIELD(v, Public, Sneg_2);
    HOPSHOT_FIELD(v, Public, Sneg);
}

void Gen_sneg::start() {
    for (std::size_t i = 0; i < kFirstFlakes.size(); ++i)
        scene().instantiate(i % 2 == 0 ? Sneg_1 : Sneg_2, kFirstFlakes[i]);
}

void Gen_sneg::update() {
    scene().refsWithTag("Sneg", Sneg);
    // 55 flakes found still let one more in.
    if (Sneg.size() > kCap) return;
    const engine::Vec3 p = gameObject().position();
    // The draw runs from 1 to 44, and 3 to 44 add nothing.
    const int choice = engine().random().clockInt(1, 45);
    if (choice == 1) scene().instantiate(Sneg_1, {p.x - 1.0f, p.y + 0.1f});
    if (choice == 2) scene().instantiate(Sneg_2, {p.x + 2.0f, p.y + 0.17f});
}

}  // namespace scenery
