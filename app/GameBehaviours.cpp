/*
 * Fills one registry by calling the registration function of each of seven modules in turn;
 * gameMain runs this before it loads the content, because the loader is given the same registry.
 */
#include "app/GameBehaviours.h"

#include "combat/CombatBehaviours.h"
#include "editor/EditorBehaviours.h"
#include "enemies/EnemyBehaviours.h"
#include "levels/LevelBehaviours.h"
#include "menus/MenuBehaviours.h"
#include "player/PlayerBehaviours.h"
#include "scenery/SceneryBehaviours.h"

namespace app {

void registerGameBehaviours(engine::BehaviourRegistry& registry) {
    levels::registerBehaviours(registry);
    player::registerBehaviours(registry);
    combat::registerBehaviours(registry);
    enemies::registerBehaviours(registry);
    menus::registerBehaviours(registry);
    scenery::registerBehaviours(registry);
    editor::registerBehaviours(registry);
}

}  // namespace app
