/*
 * Hands the engine's events to the shared exit_steps functions and supplies what differs for this
 * exit: its fields, its state type and its choice of next scene. The animator is cached in
 * onCreate because update writes the state through it.
 */
#include "levels/Exit_7.h"

#include "engine/Animator.h"
#include "engine/FieldVisitor.h"

namespace levels {

void Exit_7::fields(engine::FieldVisitor& v) {
    HOPSHOT_FIELD(v, Private, Exit_status_7);
    HOPSHOT_FIELD(v, Private, animator);
    HOPSHOT_FIELD(v, Public, Vrag);
    HOPSHOT_FIELD(v, Private, Timer_an);
    HOPSHOT_FIELD(v, Private, Timer_exit);
    HOPSHOT_FIELD(v, Private, Exit_state);
    HOPSHOT_FIELD(v, Private, MaxLevel);
    HOPSHOT_FIELD(v, Private, t_level);
}

// Built anew for each call; the braces bind by position, so a member added to ExitFields must be
// added here in the same place.
ExitFields Exit_7::view() { return {Exit_status_7, animator, Vrag, Timer_an, Timer_exit, Exit_state, MaxLevel, t_level}; }

void Exit_7::onCreate() { exit_steps::cacheAnimator(*this, view()); }

void Exit_7::start() { exit_steps::readSettings(*this, view()); }

void Exit_7::update() {
    exit_steps::frameStep(
        *this, view(), [this](int state) { State(static_cast<StateExit_7>(state)); }, [this] { Perehod(); });
}

void Exit_7::onTriggerEnter(engine::Collider& other) { exit_steps::touch(view(), other); }

// t_level is the number found at start, so the scene choice does not follow a later change of the
// level root.
void Exit_7::Perehod() { exit_steps::leave(*this, view(), nextScene(t_level)); }

StateExit_7 Exit_7::State() const { return static_cast<StateExit_7>(engine::readState(animator)); }

void Exit_7::State(StateExit_7 value) { engine::writeState(animator, static_cast<int>(value)); }

// Levels 1 to 30 go on to the next level's loading scene; there is no way back to the level select.
std::string Exit_7::nextScene(int level) {
    if (level >= 1 && level <= 30) return exit_steps::nextLoadingScene(level);
    // Level 31 and above, like 0 and below, end here, and leave then loads nothing.
    return "";
}

}  // namespace levels
