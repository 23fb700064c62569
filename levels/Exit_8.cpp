/*
 * Connects this exit's fields and callbacks to the shared exit_steps functions, which hold the
 * opening and leaving logic. A touch only sets a flag; the countdown in update acts on it in later
 * frames and ends in Perehod.
 */
#include "levels/Exit_8.h"

#include "engine/Animator.h"
#include "engine/FieldVisitor.h"

namespace levels {

void Exit_8::fields(engine::FieldVisitor& v) {
    HOPSHOT_FIELD(v, Private, Exit_status_8);
    HOPSHOT_FIELD(v, Private, animator);
    HOPSHOT_FIELD(v, Public, Vrag);
    HOPSHOT_FIELD(v, Private, Timer_an);
    HOPSHOT_FIELD(v, Private, Timer_exit);
    HOPSHOT_FIELD(v, Private, Exit_state);
    HOPSHOT_FIELD(v, Private, MaxLevel);
    HOPSHOT_FIELD(v, Private, t_level);
}

// Positions matter: with Timer_an and Timer_exit exchanged, the 1.3 and 2.0 they start from would
// time the wrong step, and the compiler would accept it.
ExitFields Exit_8::view() { return {Exit_status_8, animator, Vrag, Timer_an, Timer_exit, Exit_state, MaxLevel, t_level}; }

void Exit_8::onCreate() { exit_steps::cacheAnimator(*this, view()); }

void Exit_8::start() { exit_steps::readSettings(*this, view()); }

void Exit_8::update() {
    // Both callbacks are used only while frameStep runs, so the captured this does not outlive the
    // call.
    exit_steps::frameStep(
        *this, view(), [this](int state) { State(static_cast<StateExit_8>(state)); }, [this] { Perehod(); });
}

void Exit_8::onTriggerEnter(engine::Collider& other) { exit_steps::touch(view(), other); }

void Exit_8::Perehod() { exit_steps::leave(*this, view(), nextScene(t_level)); }

StateExit_8 Exit_8::State() const { return static_cast<StateExit_8>(engine::readState(animator)); }

void Exit_8::State(StateExit_8 value) { engine::writeState(animator, static_cast<int>(value)); }

// Levels 1 to 34 go on to the next level's loading scene; level 35 returns to the level select.
std::string Exit_8::nextScene(int level) {
    // Level 34 gives "Load_35"; the level after it has its own case.
    if (level >= 1 && level <= 34) return exit_steps::nextLoadingScene(level);
    if (level == 35) return "Levels";
    return "";
}

}  // namespace levels
