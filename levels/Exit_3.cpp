/*
 * Runs the exit by passing each engine event to the shared exit_steps functions, along with
 * references to its own fields. During update the shared code calls back to set the animator state
 * and, after the countdown, to run Perehod, which picks the scene from the level number.
 */
#include "levels/Exit_3.h"

#include "engine/Animator.h"
#include "engine/FieldVisitor.h"

namespace levels {

void Exit_3::fields(engine::FieldVisitor& v) {
    HOPSHOT_FIELD(v, Private, Exit_status_3);
    HOPSHOT_FIELD(v, Private, animator);
    HOPSHOT_FIELD(v, Public, Vrag);
    HOPSHOT_FIELD(v, Private, Timer_an);
    HOPSHOT_FIELD(v, Private, Timer_exit);
    HOPSHOT_FIELD(v, Private, Exit_state);
    HOPSHOT_FIELD(v, Private, MaxLevel);
    HOPSHOT_FIELD(v, Private, t_level);
}

// The order must match the members of ExitFields: the two timers are both floats and the last two
// both ints, so a swap would still compile.
ExitFields Exit_3::view() { return {Exit_status_3, animator, Vrag, Timer_an, Timer_exit, Exit_state, MaxLevel, t_level}; }

void Exit_3::onCreate() { exit_steps::cacheAnimator(*this, view()); }

void Exit_3::start() { exit_steps::readSettings(*this, view()); }

void Exit_3::update() {
    exit_steps::frameStep(
        *this, view(), [this](int state) { State(static_cast<StateExit_3>(state)); }, [this] { Perehod(); });
}

void Exit_3::onTriggerEnter(engine::Collider& other) { exit_steps::touch(view(), other); }

void Exit_3::Perehod() { exit_steps::leave(*this, view(), nextScene(t_level)); }

StateExit_3 Exit_3::State() const { return static_cast<StateExit_3>(engine::readState(animator)); }

void Exit_3::State(StateExit_3 value) { engine::writeState(animator, static_cast<int>(value)); }

// Levels 1 to 17 go on to the next level's loading scene; level 18 returns to the level select.
std::string Exit_3::nextScene(int level) {
    // Level 17 is the last one here and gives "Load_18".
    if (level >= 1 && level <= 17) return exit_steps::nextLoadingScene(level);
    if (level == 18) return "Levels";
    // With an empty name, leave can still raise "MaxLevel" but loads no scene.
    return "";
}

}  // namespace levels
