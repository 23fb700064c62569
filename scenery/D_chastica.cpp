/*
 * Sends a particle in a straight line toward one random point, drawn once in start and approached
 * in update until the timed removal.
 */
#include "scenery/D_chastica.h"

#include "engine/Engine.h"
#include "engine/Scene.h"

namespace scenery {

namespace {
constexpr float kLifetime = 1.0f;  // seconds
}

void D_chastica::fields(engine::FieldVisitor& v) {
    HOPSHOT_FIELD(v, Private, Vibor);
    HOPSHOT_FIELD(v, Private, k);
    HOPSHOT_FIELD(v, Private, b);
    HOPSHOT_FIELD(v, Private, speed);
}

void D_chastica::start() {
    scene().destroyAfter(gameObject(), kLifetime);
    auto& random = engine().random();
    Vibor = random.range(-5.0f, 5.0f);
    k = random.range(-5.0f, 5.0f);
    b = random.range(-5.0f, 5.0f);
    speed = random.range(0.1f, 1.1f);
}

void D_chastica::update() {
    auto& self = gameObject();
    // With k = 2, Vibor = 3 and b = -1 the point is (5, 3); x can lie as far out as 30.
    const engine::Vec3 target{k * Vibor + b, Vibor, 0.0f};
    self.setPosition(engine::moveTowards(self.position(), target, speed * engine().frameTime()));
}

}  // namespace scenery
