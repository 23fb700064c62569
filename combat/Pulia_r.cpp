/*
 * Carries a straight shot along its own right axis and passes trigger contacts to straightShotHit;
 * Character decides both whom it hurts and whether it sheds dust.
 */
#include "combat/Pulia_r.h"

#include "combat/ShotHit.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace combat {

namespace {

constexpr float kSpeed = 3.0f;
constexpr float kLifetime = 0.7f;

}  // namespace

void Pulia_r::fields(engine::FieldVisitor& v) {
    HOPSHOT_FIELD(v, Public, pil_1);
    HOPSHOT_FIELD(v, Public, pil_2);
    HOPSHOT_FIELD(v, Public, Character);
}

void Pulia_r::start() { scene().destroyAfter(gameObject(), kLifetime); }

void Pulia_r::update() {
    const engine::Vec3 from = gameObject().position();
    const engine::Vec2 along = gameObject().right();
    gameObject().setPosition(
        engine::moveTowards(from, {from.x + along.x, from.y + along.y, from.z}, kSpeed * engine().frameTime()));
    // An enemy's shot stops here, so it never draws a random number or spawns dust.
    if (!Character) return;
    const engine::Vec3 p = gameObject().position();
    // One draw per frame picks the puff: 1 gives pil_1, 2 gives pil_2, other values none.
    const int r = engine().random().clockInt(1, 5);
    if (r == 1) scene().instantiate(pil_1, {p.x - 0.1f, p.y});
    if (r == 2) scene().instantiate(pil_2, {p.x - 0.05f, p.y});
}

void Pulia_r::onTriggerEnter(engine::Collider& other) { straightShotHit(*this, Character, other); }

}  // namespace combat
