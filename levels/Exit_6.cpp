/*
 * Drives one exit through the shared exit_steps functions, which change this object's fields
 * through the references that view collects. The level number read at start later decides, in
 * Perehod, which scene follows.
 */
#include "levels/Exit_6.h"

#include "engine/Animator.h"
#include "engine/FieldVisitor.h"

namespace levels {

void Exit_6::fields(engine::FieldVisitor& v) {
    HOPSHOT_FIELD(v, Private, Exit_status_6);
    HOPSHOT_FIELD(v, Private, animator);
    HOPSHOT_FIELD(v, Public, Vrag);
    HOPSHOT_FIELD(v, Private, Timer_an);
    HOPSHOT_FIELD(v, Private, Timer_exit);
    HOPSHOT_FIELD(v, Private, Exit_state);
    HOPSHOT_FIELD(v, Private, MaxLevel);
    HOPSHOT_FIELD(v, Private, t_level);
}

// The result refers to this object's members and holds no copies, so what a step writes stays for
// the next frame; it must not outlive the exit.
ExitFields Exit_6::view() { return {Exit_status_6, animator, Vrag, Timer_an, Timer_exit, Exit_state, MaxLevel, t_level}; }

void Exit_6::onCreate() { exit_steps::cacheAnimator(*this, view()); }

void Exit_6::start() { exit_steps::readSettings(*this, view()); }

void Exit_6::update() {
    // The shared step counts in plain ints, so the first callback casts 0, 1 or 2 to this class's
    // own state type.
    exit_steps::frameStep(
        *this, view(), [this](int state) { State(static_cast<StateExit_6>(state)); }, [this] { Perehod(); });
}

void Exit_6::onTriggerEnter(engine::Collider& other) { exit_steps::touch(view(), other); }

void Exit_6::Perehod() { exit_steps::leave(*this, view(), nextScene(t_level)); }

StateExit_6 Exit_6::State() const { return static_cast<StateExit_6>(engine::readState(animator)); }

void Exit_6::State(StateExit_6 value) { engine::writeState(animator, static_cast<int>(value)); }

// Levels 1 to 23 go on to the next level's loading scene; level 24 returns to the level select.
std::string Exit_6::nextScene(int level) {
    // Level 23 gives "Load_24"; level 24 falls to the next test.
    if (level >= 1 && level <= 23) return exit_steps::nextLoadingScene(level);
    if (level == 24) return "Levels";
    return "";
}

}  // namespace levels
