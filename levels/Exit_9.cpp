#include "levels/Exit_9.h"

#include "engine/Animator.h"
#include "engine/FieldVisitor.h"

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

ExitFields Exit_9::view() { return {Exit_status_9, animator, Vrag, Timer_an, Timer_exit, Exit_state, MaxLevel, t_level}; }

void Exit_9::onCreate() { exit_steps::cacheAnimator(*this, view()); }

void Exit_9::start() { exit_steps::readSettings(*this, view()); }

void Exit_9::update() {
    exit_steps::frameStep(
        *this, view(), [this](int state) { State(static_cast<StateExit_9>(state)); }, [this] { Perehod(); });
}

void Exit_9::onTriggerEnter(engine::Collider& other) { exit_steps::touch(view(), other); }

void Exit_9::Perehod() { exit_steps::leave(*this, view(), nextScene(t_level)); }

StateExit_9 Exit_9::State() const { return static_cast<StateExit_9>(engine::readState(animator)); }

void Exit_9::State(StateExit_9 value) { engine::writeState(animator, static_cast<int>(value)); }

// Levels 1 to 38 go on to the next level's loading scene; level 39 returns to the level select.
std::string Exit_9::nextScene(int level) {
    if (level >= 1 && level <= 38) return exit_steps::nextLoadingScene(level);
    if (level == 39) return "Levels";
    return "";
}

}  // namespace levels
