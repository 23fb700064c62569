#pragma once

#include <string>
#include <vector>

#include "engine/Vec2.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace solver {

/// An enemy as the solver sees it.
struct EnemyView {
    engine::Vec2 at;
    bool dying = false;  ///< hit for the last time (collider off), still counted by the exit
};

/// A shot that hurts the player.
struct ShotView {
    engine::Vec2 at;
    bool lobbed = false;
};

/// What the solver reads from a level scene between frames: the character, the enemies, the shots that
/// can kill the character and the exit.
struct Observation {
    int frame = 0;
    bool characterPresent = false;
    bool dying = false;
    bool grounded = false;
    bool shotInFlight = false;  ///< the player's own shot exists (it blocks firing)
    int direction = 0;          ///< the character's directionInput
    engine::Vec2 at;
    std::vector<EnemyView> enemies;
    std::vector<ShotView> enemyShots;
    bool exitFound = false;
    engine::Vec2 exitAt;
    std::string exitStatus;    ///< "Idle", "View" or "Go"
    bool exitTouched = false;  ///< the character has walked into the open exit: the level is left soon

    /// Enemies not yet dying.
    int livingEnemies() const;

    /// Reads the level scene; `exit` is the level's exit object (null when there is none).
    static Observation of(engine::Scene& scene, int frame, engine::GameObject* exit);
    /// The object whose behaviour holds the exit status, or null.
    static engine::GameObject* findExit(engine::Scene& scene);
};

}  // namespace solver
