/*
 * Passes each engine event to the ExitFlow templates, which reach this class's private fields
 * directly and find its status through kStatus.
 */
#include "levels/Exit_9.h"

#include "engine/FieldVisitor.h"
#include "levels/ExitFlow.h"

namespace levels {

void Exit_9::fields(engine::FieldVisitor& v) {
    HOPSHOT_FIELD(v, Private, Exit_status_9);
    HOPSHOT_FIELD(v, Private, animator);
    HOPSHOT_FIELD(v, Public, Vrag);
    HOPSHOT_FIELD(v, Private, Timer_an);
    HOPSHOT_FIELD(v, Private, Timer_exit);
    HOPSHOT_FIELD(v, Private, Exit_state);
    HOPSHOT_FIELD(v, Private, MaxLevel);
    HOPSHOT_FIELD(v, Private, t_level);
}

void Exit_9::onCreate() { ExitFlow::create(*this); }

// The level number is 0 when the scene has no level builder.
void Exit_9::start() { ExitFlow::start(*this); }

// ExitFlow calls Perehod from here, before it looks at the statuses, once the leave timer is below
// zero.
void Exit_9::update() { ExitFlow::update(*this); }

void Exit_9::onTriggerEnter(engine::Collider& other) { ExitFlow::touch(*this, other); }

void Exit_9::Perehod() { ExitFlow::leave(*this); }

}  // namespace levels
