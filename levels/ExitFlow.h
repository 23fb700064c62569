#pragma once

#include <concepts>
#include <string>

#include "engine/Animator.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/SettingsKeys.h"
#include "levels/GenLevel.h"
#include "levels/NextScenes.h"
#include "player/Character.h"

namespace levels {

/// Values of every exit's State parameter.
enum class ExitState { Idle = 0, View = 1, Go = 2 };

// The steps the nine exit classes share, written once as templates over each class's own fields, the way
// enemies/EnemyFlow.h does it for the enemies. The classes stay separate: each names `friend struct
// ExitFlow;` and declares its row:
//   kStatus       the member that holds its status ("Idle", "View", "Go");
//   kNextScenes   where leaving each level goes.
// An exit has no optional hooks: the row is all there is, and the build checks it is there in full.
struct ExitFlow {
    /// Caches the own animator.
    template <class X>
    static void create(X& x) {
        static_assert(
            requires {
                { X::kStatus } -> std::convertible_to<std::string X::*>;
            },
            "an exit class declares kStatus, the member that holds its status");
        static_assert(
            requires {
                { X::kNextScenes } -> std::convertible_to<NextScenes>;
            },
            "an exit class declares kNextScenes, where leaving each level goes");
        x.animator = x.gameObject().animator();
    }

    /// The stored "MaxLevel" (plain read) and the level number.
    template <class X>
    static void start(X& x) {
        x.MaxLevel = x.engine().store().get(game::kMaxLevel);
        x.t_level = GenLevel::levelNumberOf(x.scene());
    }

    /// One frame step: the leave countdown, then the statuses "Idle", "View" and "Go" in turn.
    template <class X>
    static void update(X& x) {
        std::string& status = x.*X::kStatus;
        if (x.Exit_state) {
            if (x.Timer_exit >= 0.0f) x.Timer_exit -= kStep;
            else x.Perehod();
        }
        if (status == "Idle") {
            show(x, ExitState::Idle);
            x.scene().refsWithTag("Vrag", x.Vrag);
            if (x.Vrag.empty()) status = "View";
        }
        if (status == "View") {
            show(x, ExitState::View);
            if (x.Timer_an >= 0.0f) x.Timer_an -= kStep;
            else status = "Go";
        }
        if (status == "Go") show(x, ExitState::Go);
    }

    /// Remembers the touch of the player's character while the exit stands open; anything else is ignored.
    template <class X>
    static void touch(X& x, engine::Collider& other) {
        game::Unit* unit = game::Unit::of(other);
        if (unit && dynamic_cast<player::Character*>(unit) && x.*X::kStatus == "Go") x.Exit_state = true;
    }

    /// Raises "MaxLevel" to the next level when the value read at start is lower, then loads the next scene
    /// of the class's table (nothing for a level outside it). A level of a map given at run time records
    /// nothing and goes back to where the map came from (the main menu, the editor).
    template <class X>
    static void leave(X& x) {
        if (const GenLevel* builder = GenLevel::of(x.scene()); builder && builder->playsGivenMap()) {
            x.engine().loadScene(builder->leadsBackTo());
            return;
        }
        // Compared with the value read at start, which stays as it was: replaying a level never lowers it.
        if (x.MaxLevel < x.t_level + 1) x.engine().store().set(game::kMaxLevel, x.t_level + 1);
        const std::string next = X::kNextScenes.after(x.t_level);
        if (!next.empty()) x.engine().loadScene(next);
    }

private:
    static constexpr float kStep = 0.1f;

    template <class X>
    static void show(X& x, ExitState state) {
        engine::writeState(x.animator, static_cast<int>(state));
    }
};

}  // namespace levels
