/*
 * Sells lives for coins and pays coins for adverts. start() loads both balances into fields, and
 * update() first matches the buttons to the coins and then handles the back key and touches.
 * Purchases and advert rewards change the fields and write them to the settings store at once, so
 * the two stay in step.
 */
#include "menus/Shop.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/AdResult.h"
#include "game/AddSaturating.h"
#include "game/ButtonFeedback.h"
#include "game/ReadOrInit.h"
#include "game/SetShown.h"
#include "game/SettingsKeys.h"
#include "game/TouchTest.h"

namespace menus {

namespace {

// Prices in coins and lives added, of upgrades 1 to 3.
constexpr int kPrice[] = {15, 25, 35};
// Paired with kPrice by index: upgrade 2 costs 25 coins and adds 2 lives.
constexpr int kLives[] = {1, 2, 3};
// Coins paid for a finished advert, and for one skipped or failed.
constexpr int kFinishedReward = 15;
constexpr int kConsolation = 1;

}  // namespace

void Shop::fields(engine::FieldVisitor& v) {
    HOPSHOT_FIELD(v, Public, Vibro);
    HOPSHOT_FIELD(v, Public, IsSong);
    HOPSHOT_FIELD(v, Private, audiol);
    HOPSHOT_FIELD(v, Public, But);
    HOPSHOT_FIELD(v, Private, Schet_Live);
    HOPSHOT_FIELD(v, Private, hit);
    HOPSHOT_FIELD(v, Private, Schet);
    HOPSHOT_FIELD(v, Public, But_Shop_Up_1);
    HOPSHOT_FIELD(v, Public, But_Shop_Up_2);
    HOPSHOT_FIELD(v, Public, But_Shop_Up_3);
    HOPSHOT_FIELD(v, Public, But_Shop_Up_no_1);
    HOPSHOT_FIELD(v, Public, But_Shop_Up_no_2);
    HOPSHOT_FIELD(v, Public, But_Shop_Up_no_3);
    HOPSHOT_FIELD(v, Public, But_ADS);
    HOPSHOT_FIELD(v, Public, Ramka);
}

void Shop::onCreate() { audiol = gameObject().audio(); }

void Shop::start() {
    engine::AdService& ads = engine().ads();
    if (ads.isSupported()) ads.initialize(HOPSHOT_AD_GAME_ID, false);
    game::setShown(scene(), But_ADS, true);

    engine::SettingsStore& store = engine().store();
    Vibro = game::readOrInit(store, game::kVibro, game::kVibroDefault);
    // Unlike the other settings, a missing sound switch is not written here and the field keeps
    // its value. A stored value other than 1 counts as off.
    if (store.has(game::kSong)) IsSong = store.get(game::kSong) == 1 ? 1 : 0;
    Schet_Live = game::readOrInit(store, game::kSchetLive, game::kSchetLiveDefault);
    Schet = game::readOrInit(store, game::kSchet, game::kSchetDefault);
}

void Shop::update() {
    // Runs before the touch test because buying relies on the buttons matching the current coins.
    showAffordable();
    if (engine().input().backPressed()) {
        feedback();
        engine().loadScene("Main");
    }
    game::touchTest(engine(), scene(), hit, [this](const std::string& name) { press(name); });
}

void Shop::showAffordable() {
    const engine::ObjectRef buy[] = {But_Shop_Up_1, But_Shop_Up_2, But_Shop_Up_3};
    const engine::ObjectRef twin[] = {But_Shop_Up_no_1, But_Shop_Up_no_2, But_Shop_Up_no_3};
    for (int i = 0; i < 3; ++i) {
        // Exactly one of each pair is shown. With 30 coins, upgrades 1 and 2 (15 and 25) can be
        // bought and the third shows its twin.
        const bool affordable = Schet >= kPrice[i];
        game::setShown(scene(), buy[i], affordable);
        game::setShown(scene(), twin[i], !affordable);
    }
}

void Shop::press(const std::string& name) {
    if (name == "But_Exit") {
        feedback();
        engine().loadScene("Main");
    }
    // A buy button is shown only while the coins cover its price, so buying does not check it again.
    if (name == "But_Shop_Up_1") buy(kPrice[0], kLives[0]);
    if (name == "But_Shop_Up_2") buy(kPrice[1], kLives[1]);
    if (name == "But_Shop_Up_3") buy(kPrice[2], kLives[2]);
    if (name == "But_Shop_Up_no_1" || name == "But_Shop_Up_no_2" || name == "But_Shop_Up_no_3") {
        feedback();
        game::setShown(scene(), Ramka, true);
    }
    if (name == "But_ADS") {
        feedback();
        Show();
    }
}

// The caller must make sure that the coins cover the price, as nothing here refuses. With 40
// coins, upgrade 2 leaves 15 and adds 2 lives.
void Shop::buy(int price, int lives) {
    feedback();
    Schet = game::addSaturating(Schet, -price);
    Schet_Live = game::addSaturating(Schet_Live, lives);
    engine().store().set(game::kSchetLive, Schet_Live);
    engine().store().set(game::kSchet, Schet);
}

void Shop::Show() {
    engine::AdService& ads = engine().ads();
    // With no advert ready, no result handler is passed on and no coins are paid.
    if (!ads.isReady()) return;
    ads.show("rewardedVideo", game::resultFor(*this, &Shop::HandleShowResult));
}

// A finished advert pays 15 coins and hides the button, which start() shows again. A skipped or
// failed one pays 1 coin and leaves the button as it was.
void Shop::HandleShowResult(engine::ShowResult result) {
    switch (result) {
        case engine::ShowResult::Finished:
            pay(kFinishedReward);
            game::setShown(scene(), But_ADS, false);
            break;
        case engine::ShowResult::Skipped:
        case engine::ShowResult::Failed: pay(kConsolation); break;
    }
}

void Shop::pay(int coins) {
    Schet = game::addSaturating(Schet, coins);
    engine().store().set(game::kSchet, Schet);
}

void Shop::feedback() { game::buttonFeedback(engine(), audiol, But, IsSong, Vibro); }

}  // namespace menus
