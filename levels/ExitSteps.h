#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Refs.h"

namespace engine {
class Animator;
class Behaviour;
class Collider;
}  // namespace engine

namespace levels {

/// The fields that every exit class declares for itself, seen through references so that the nine
/// classes share one copy of their steps.
struct ExitFields {
    std::string& status;
    engine::Animator*& animator;
    std::vector<engine::ObjectRef>& Vrag;
    float& Timer_an;
    float& Timer_exit;
    bool& Exit_state;
    int& MaxLevel;
    int& t_level;
};

namespace exit_steps {

/// The exit's own animation controller, for its "State" parameter.
void cacheAnimator(engine::Behaviour& exit, ExitFields fields);
/// The stored "MaxLevel" (plain read) and the level number of the level root tagged "POL".
void readSettings(engine::Behaviour& exit, ExitFields fields);
/// Remembers the touch of the player's character while the exit stands open; anything else is ignored.
void touch(ExitFields fields, engine::Collider& other);
/// One frame step: the leave countdown, then the statuses "Idle", "View" and "Go" in turn.
/// `setState` writes the class's State property, `perehod` is the class's Perehod.
void frameStep(engine::Behaviour& exit, ExitFields fields, const std::function<void(int)>& setState,
               const std::function<void()>& perehod);
/// Raises "MaxLevel" to the next level when the value read at start is lower, then loads `nextScene`
/// (nothing when it is empty).
void leave(engine::Behaviour& exit, ExitFields fields, const std::string& nextScene);
/// "Load_<level + 1>", the loading scene of the level after `level`.
std::string nextLoadingScene(int level);

}  // namespace exit_steps

}  // namespace levels
