/*
 * Drops copies at random points above the object, one per update while the tagged count allows;
 * counting comes first, so removed drops make room again.
 */
#include "scenery/Derevo_5.h"

#include "engine/Engine.h"
#include "engine/Scene.h"

namespace scenery {

namespace {
constexpr std::size_t kCap = 50;
}

void Derevo_5::fields(engine::FieldVisitor& v) {
    HOPSHOT_FIELD(v, Public, Kaplia_1);
    HOPSHOT_FIELD(v, Public, Kaplia_2);
    HOPSHOT_FIELD(v, Public, respawns);
}

void Derevo_5::update() {
    scene().refsWithTag("Kaplia", respawns);
    // With 50 found, one more is still made.
    if (respawns.size() > kCap) return;
    const float dx = engine().random().range(-4.0f, 4.0f);
    const float dy = engine().random().range(7.0f, 16.0f);
    const engine::Vec3 p = gameObject().position();
    const engine::Vec2 at{p.x + dx, p.y + dy};
    // Only 1 or 2 can come up, so a step that gets this far picks one of the two templates.
    const int choice = engine().random().clockInt(1, 3);
    if (choice == 1) scene().instantiate(Kaplia_1, at);
    if (choice == 2) scene().instantiate(Kaplia_2, at);
}

}  // namespace scenery
