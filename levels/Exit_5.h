#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Refs.h"
#include "levels/NextScenes.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace levels {

/// The level's exit (template Block_Exit_5): shut while any enemy lives, opens over 13 frame steps once
/// none is left, and 20 frame steps after the player walks in records the next level and moves on.
class Exit_5 : public engine::Behaviour {
public:
    // Its row of the table of differences (with kStatus, below the member it names).
    // Levels 1 to 17 go on to the next level's loading scene; level 18 returns to the level select.
    static constexpr NextScenes kNextScenes{17, 18};

private:
    std::string Exit_status_5 = "Idle";
    engine::Animator* animator = nullptr;

public:
    std::vector<engine::ObjectRef> Vrag;

private:
    float Timer_an = 1.3f;
    float Timer_exit = 2.0f;
    bool Exit_state = false;
    int MaxLevel = 0;
    int t_level = 0;

public:
    void fields(engine::FieldVisitor& v) override;
    /// Caches the own animator.
    void onCreate() override;
    /// Reads "MaxLevel" and the level number.
    void start() override;
    /// Leave countdown, then the statuses in turn.
    void update() override;
    /// The player's character entering while the exit is open starts the leave countdown.
    void onTriggerEnter(engine::Collider& other) override;
    /// Raises "MaxLevel" to the next level if needed and loads the next scene of this exit's table.
    void Perehod();

private:
    friend struct ExitFlow;
    static constexpr std::string Exit_5::*kStatus = &Exit_5::Exit_status_5;
};

}  // namespace levels
