#include "levels/Exit.h"

#include "engine/Animator.h"
#include "engine/FieldVisitor.h"

namespace levels {

void Exit::fields(engine::FieldVisitor& v) {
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

ExitFields Exit::view() { return {Exit_status, animator, Vrag, Timer_an, Timer_exit, Exit_state, MaxLevel, t_level}; }

void Exit::onCreate() { exit_steps::cacheAnimator(*this, view()); }

void Exit::start() { exit_steps::readSettings(*this, view()); }

void Exit::update() {
    exit_steps::frameStep(
        *this, view(), [this](int state) { State(static_cast<StateExit>(state)); }, [this] { Perehod(); });
}

void Exit::onTriggerEnter(engine::Collider& other) { exit_steps::touch(view(), other); }

void Exit::Perehod() { exit_steps::leave(*this, view(), nextScene(t_level)); }

StateExit Exit::State() const { return static_cast<StateExit>(engine::readState(animator)); }

void Exit::State(StateExit value) { engine::writeState(animator, static_cast<int>(value)); }

// Levels 1 to 17 go on to the next level's loading scene; level 18 returns to the level select.
std::string Exit::nextScene(int level) {
    if (level >= 1 && level <= 17) return exit_steps::nextLoadingScene(level);
    if (level == 18) return "Levels";
    return "";
}

}  // namespace levels
