/*
 * Connects the menu behaviour classes to the names they are registered under, and tells the
 * registry which setting switches the music.
 */
#include "menus/MenuBehaviours.h"

#include "engine/BehaviourRegistry.h"
#include "game/SettingsKeys.h"
#include "menus/Control_main.h"
#include "menus/Control_menu.h"
#include "menus/Main_Character.h"
#include "menus/Quit_Button.h"
#include "menus/Ramka.h"
#include "menus/Shop.h"

namespace menus {

// Each string repeats its class name exactly; a class without a line here is not registered by
// this function.
void registerBehaviours(engine::BehaviourRegistry& registry) {
    registry.add<Control_main>("Control_main");
    registry.add<Main_Character>("Main_Character");
    registry.add<Control_menu>("Control_menu");
    registry.add<Quit_Button>("Quit_Button");
    registry.add<Ramka>("Ramka");
    registry.add<Shop>("Shop");
    registry.setMusicSwitch(game::kSong);  // the one sound switch covers clips and music
}

}  // namespace menus
