/*
 * Scatters copies around the object, one per update until the tagged count exceeds the cap. The
 * early return also skips the random draws, so this code advances the shared source only on steps
 * that spawn.
 */
#include "scenery/ForLuna.h"

#include "engine/Engine.h"
#include "engine/Scene.h"

namespace scenery {

namespace {
constexpr std::size_t kCap = 40;
}

void ForLuna::fields(engine::FieldVisitor& v) {
    HOPSHOT_FIELD(v, Public, zvezda_1);
    HOPSHOT_FIELD(v, Public, zvezda_2);
    HOPSHOT_FIELD(v, Public, respawns);
}

void ForLuna::update() {
    scene().refsWithTag("zvezda", respawns);
    // At 40 found, one more is still made, giving 41.
    if (respawns.size() > kCap) return;
    const float dx = engine().random().range(-4.0f, 4.0f);
    const float dy = engine().random().range(-7.0f, 9.0f);
    const engine::Vec3 p = gameObject().position();
    const engine::Vec2 at{p.x + dx, p.y + dy};
    const int choice = engine().random().clockInt(1, 3);
    if (choice == 1) scene().instantiate(zvezda_1, at);
    if (choice == 2) scene().instantiate(zvezda_2, at);
}

}  // namespace scenery
