/*
 * Takes an exit from shut to open and on to the next scene, working through references to the
 * caller's own fields. The animator and the settings are fetched first; frameStep then moves the
 * status from Idle through View to Go, touch starts the leave countdown, and its end calls
 * perehod.
 */
#include "levels/ExitSteps.h"

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "levels/GenLevel.h"
#include "menus/SettingsKeys.h"
#include "player/Character.h"

namespace levels::exit_steps {

namespace {

constexpr float kStep = 0.1f;

}  // namespace

void cacheAnimator(engine::Behaviour& exit, ExitFields fields) { fields.animator = exit.gameObject().animator(); }

void readSettings(engine::Behaviour& exit, ExitFields fields) {
    fields.MaxLevel = exit.engine().store().get(menus::kMaxLevel);
    // Without a tagged root that carries a GenLevel, t_level keeps the value it had.
    if (engine::GameObject* root = exit.scene().findWithTag("POL")) {
        if (const GenLevel* level = root->behaviour<GenLevel>()) fields.t_level = level->nember_level;
    }
}

void touch(ExitFields fields, engine::Collider& other) {
    player::Unit* unit = player::Unit::of(other);
    if (unit && dynamic_cast<player::Character*>(unit) && fields.status == "Go") fields.Exit_state = true;
}

void frameStep(engine::Behaviour& exit, ExitFields fields, const std::function<void(int)>& setState,
               const std::function<void()>& perehod) {
    if (fields.Exit_state) {
        // Once below zero the timer stays there, so perehod is called again on each further frame
        // step while the exit lives.
        if (fields.Timer_exit >= 0.0f) fields.Timer_exit -= kStep;
        else perehod();
    }
    // These are separate tests, not an else chain: an Idle exit that finds no enemies sets state 0
    // and then 1 in the same call.
    if (fields.status == "Idle") {
        setState(0);
        exit.scene().refsWithTag("Vrag", fields.Vrag);
        if (fields.Vrag.empty()) fields.status = "View";
    }
    if (fields.status == "View") {
        setState(1);
        if (fields.Timer_an >= 0.0f) fields.Timer_an -= kStep;
        else fields.status = "Go";
    }
    if (fields.status == "Go") setState(2);
}

void leave(engine::Behaviour& exit, ExitFields fields, const std::string& nextScene) {
    // Compared with the value read at start, which stays as it was: replaying a level never lowers it.
    if (fields.MaxLevel < fields.t_level + 1) exit.engine().store().set(menus::kMaxLevel, fields.t_level + 1);
    if (!nextScene.empty()) exit.engine().loadScene(nextScene);
}


// Level 4 gives "Load_5".
std::string nextLoadingScene(int level) { return "Load_" + std::to_string(level + 1); }

}  // namespace levels::exit_steps
