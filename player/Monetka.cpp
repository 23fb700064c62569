/*
 * Runs a coin from sparkle to pickup: update rolls for a sparkle copy each frame step, and
 * onTriggerEnter turns a touch by a Character into one more stored coin. The count lives in the
 * settings store, so it outlasts the coin object.
 */
#include "player/Monetka.h"

#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/AddSaturating.h"
#include "game/SettingsKeys.h"
#include "player/Character.h"

namespace player {

void Monetka::fields(engine::FieldVisitor& v) {
    HOPSHOT_FIELD(v, Public, Pilinka_1);
    HOPSHOT_FIELD(v, Public, Pilinka_2);
    HOPSHOT_FIELD(v, Private, target);
}

void Monetka::onCreate() { target = gameObject().collider(); }

void Monetka::update() {
    const int r = engine().random().clockInt(1, 10);
    // clockInt leaves out its upper bound, so r is 1 to 9 and seven of the nine values end here.
    if (r != 1 && r != 2) return;
    const engine::Vec2 c = gameObject().position().xy();
    engine::Random& random = engine().random();
    // x is drawn before y; the two sparkles lean to opposite corners.
    if (r == 1) {
        const float dx = random.range(-0.09f, 0.1f);
        const float dy = random.range(-0.1f, 0.09f);
        scene().instantiate(Pilinka_1, {c.x + dx, c.y + dy});
    } else {
        const float dx = random.range(-0.1f, 0.09f);
        const float dy = random.range(-0.09f, 0.1f);
        scene().instantiate(Pilinka_2, {c.x + dx, c.y + dy});
    }
}

void Monetka::onTriggerEnter(engine::Collider& other) {
    game::Unit* unit = game::Unit::of(other);
    if (!unit || !dynamic_cast<Character*>(unit)) return;
    engine::SettingsStore& store = engine().store();
    const int coins = store.get(game::kSchet);
    // The sound goes to the object found by name, which need not be the unit that touched; if none
    // is found, the coin still counts.
    if (engine::GameObject* player = scene().find("Character")) {
        if (Character* character = player->behaviour<Character>()) character->Moneta_Coin();
    }
    store.set(game::kSchet, game::addSaturating(coins, 1));
    scene().destroy(gameObject());
}

}  // namespace player
