/*
 * Shows one decimal digit of a stored count as a sprite. start() puts first-run values in the
 * store, so the plain reads in update() find both keys. From then on the store is the source:
 * update() overwrites both counts in each frame step, picks one and passes a single digit through
 * show() to digit().
 */
#include "player/Chisla.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "game/ReadOrInit.h"
#include "game/SettingsKeys.h"

namespace player {

namespace {

// type_chisla is a plain int compared with these numbers, so renumbering them changes which digit
// an existing object shows.
enum TypeChisla { kCoinTens = 1, kCoinUnits = 2, kLifeTens = 3, kLifeUnits = 4 };

constexpr int kMostShown = 99;

}  // namespace

void Chisla::fields(engine::FieldVisitor& v) {
    HOPSHOT_FIELD(v, Private, Schet);
    HOPSHOT_FIELD(v, Private, Schet_Live);
    HOPSHOT_FIELD(v, Public, type_chisla);
    HOPSHOT_FIELD(v, Public, c0);
    HOPSHOT_FIELD(v, Public, c1);
    HOPSHOT_FIELD(v, Public, c2);
    HOPSHOT_FIELD(v, Public, c3);
    HOPSHOT_FIELD(v, Public, c4);
    HOPSHOT_FIELD(v, Public, c5);
    HOPSHOT_FIELD(v, Public, c6);
    HOPSHOT_FIELD(v, Public, c7);
    HOPSHOT_FIELD(v, Public, c8);
    HOPSHOT_FIELD(v, Public, c9);
}

void Chisla::start() {
    engine::SettingsStore& store = engine().store();
    Schet = game::readOrInit(store, game::kSchet, game::kSchetDefault);
    Schet_Live = game::readOrInit(store, game::kSchetLive, game::kSchetLiveDefault);
}

void Chisla::update() {
    const engine::SettingsStore& store = engine().store();
    Schet = store.get(game::kSchet);
    Schet_Live = store.get(game::kSchetLive);
    const int value = type_chisla == kCoinTens || type_chisla == kCoinUnits ? Schet : Schet_Live;
    // A negative remainder, such as -7 % 10 = -7, would index outside the sprite table.
    if (value < 0) return;
    // Two digits are all the screens have room for: a larger count shows as 99 rather than its last two
    // digits, which would read as fewer coins or lives than there are.
    const int shown = std::min(value, kMostShown);
    // A count of 37 gives 7 here and 3 below; 120 is cut to 99 and gives 9 for both.
    if (type_chisla == kCoinUnits || type_chisla == kLifeUnits) show(shown % 10);
    else if (type_chisla == kCoinTens || type_chisla == kLifeTens) show(shown / 10);
}

// d must be 0 to 9 and is not checked here; update() keeps to that by limiting the count to 0 to
// 99.
const engine::SpriteRef& Chisla::digit(int d) const {
    const engine::SpriteRef* digits[] = {&c0, &c1, &c2, &c3, &c4, &c5, &c6, &c7, &c8, &c9};
    return *digits[d];
}

void Chisla::show(int d) {
    if (engine::SpriteRenderer* sprite = gameObject().sprite()) sprite->setSprite(digit(d).name);
}

}  // namespace player
