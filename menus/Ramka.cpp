/*
 * A countdown refilled in onEnable and spent one per update; at zero the object deactivates
 * itself.
 */
#include "menus/Ramka.h"

#include "engine/GameObject.h"

namespace menus {

namespace {

constexpr int kShownSteps = 55;

}  // namespace

void Ramka::fields(engine::FieldVisitor& v) { HOPSHOT_FIELD(v, Public, timer_viev); }

void Ramka::onEnable() { timer_viev = kShownSteps; }

void Ramka::update() {
    timer_viev -= 1;
    if (timer_viev <= 0) gameObject().setActive(false);
}

}  // namespace menus
