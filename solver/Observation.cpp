/*
 * Takes a snapshot of the level scene as plain values, so that decisions can be made without
 * touching engine objects. Fields that belong to game behaviours are read by name through
 * FieldProbe, with a harmless default when one is absent; positions, tags and collider state come
 * from the objects directly. The exit is passed in by the caller, who finds it with findExit().
 */
#include "solver/Observation.h"

#include <algorithm>

#include "combat/Pulia_l.h"
#include "combat/Pulia_l_type2.h"
#include "combat/Pulia_r.h"
#include "combat/Pulia_r_type2.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "solver/FieldProbe.h"

namespace solver {

namespace {

void readCharacter(engine::Scene& scene, Observation& out) {
    engine::GameObject* character = scene.find("Character");
    // Without a character, position and flags keep their defaults, so characterPresent must be
    // checked before they are used.
    if (!character) return;
    out.characterPresent = true;
    out.at = character->position().xy();
    out.dying = FieldProbe::number(*character, "Death_timer").value_or(0.0f) > 0.0f;
    out.grounded = FieldProbe::flag(*character, "IsGrounded").value_or(false);
    out.direction = static_cast<int>(FieldProbe::number(*character, "directionInput").value_or(0.0f));
}

/// A shot of an enemy: straight shots whose Character flag is off, and every lobbed shot.
bool hurtsPlayer(engine::GameObject& object, bool& lobbed) {
    // Lobbed shots are tested first because they count whatever their flags say.
    lobbed = object.behaviour<combat::Pulia_l_type2>() || object.behaviour<combat::Pulia_r_type2>();
    if (lobbed) return true;
    if (auto* left = object.behaviour<combat::Pulia_l>()) return !left->Character;
    if (auto* right = object.behaviour<combat::Pulia_r>()) return !right->Character;
    return false;
}

}  // namespace

int Observation::livingEnemies() const {
    return static_cast<int>(std::count_if(enemies.begin(), enemies.end(), [](const EnemyView& e) { return !e.dying; }));
}

engine::GameObject* Observation::findExit(engine::Scene& scene) {
    for (const auto& object : scene.objects())
        if (object->alive() && FieldProbe::text(*object, "Exit_status")) return object.get();
    return nullptr;
}

Observation Observation::of(engine::Scene& scene, int frame, engine::GameObject* exit) {
    Observation out;
    out.frame = frame;
    readCharacter(scene, out);
    out.shotInFlight = scene.findWithTag("Pulia") != nullptr;
    for (engine::GameObject* enemy : scene.findAllWithTag("Vrag")) {
        // An enemy without a collider counts as living.
        const bool dying = enemy->collider() && !enemy->collider()->enabled();
        out.enemies.push_back({enemy->position().xy(), dying});
    }
    for (const auto& object : scene.objects()) {
        if (!object->alive() || !object->activeSelf()) continue;
        bool lobbed = false;
        if (hurtsPlayer(*object, lobbed)) out.enemyShots.push_back({object->position().xy(), lobbed});
    }
    // With no living exit, exitFound stays false and the other exit values mean nothing.
    if (exit && exit->alive()) {
        out.exitFound = true;
        out.exitAt = exit->position().xy();
        out.exitStatus = FieldProbe::text(*exit, "Exit_status").value_or("");
        out.exitTouched = FieldProbe::flag(*exit, "Exit_state").value_or(false);
    }
    return out;
}

}  // namespace solver
