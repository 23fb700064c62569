/*
 * Runs the exit by handing each engine event to ExitFlow, which works directly on this object's
 * fields. When the leave countdown has run out, update comes back through Perehod to load the next
 * scene.
 */
#include "levels/Exit.h"

#include "engine/FieldVisitor.h"
#include "levels/ExitFlow.h"

namespace levels {

void Exit::fields(engine::FieldVisitor& v) {
    // The base goes first, so Vibro is visited ahead of the exit's own fields.
    Unit::fields(v);
    HOPSHOT_FIELD(v, Private, Exit_status);
    HOPSHOT_FIELD(v, Private, animator);
    HOPSHOT_FIELD(v, Public, Vrag);
    HOPSHOT_FIELD(v, Private, Timer_an);
    HOPSHOT_FIELD(v, Private, Timer_exit);
    HOPSHOT_FIELD(v, Private, Exit_state);
    HOPSHOT_FIELD(v, Private, MaxLevel);
    HOPSHOT_FIELD(v, Private, t_level);
}

void Exit::onCreate() { ExitFlow::create(*this); }

void Exit::start() { ExitFlow::start(*this); }

void Exit::update() { ExitFlow::update(*this); }

void Exit::onTriggerEnter(engine::Collider& other) { ExitFlow::touch(*this, other); }

void Exit::Perehod() { ExitFlow::leave(*this); }

}  // namespace levels
