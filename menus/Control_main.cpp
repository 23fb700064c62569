#include "menus/Control_main.h"

#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "menus/AdResult.h"
#include "menus/AddSaturating.h"
#include "menus/ButtonFeedback.h"
#include "menus/ReadOrInit.h"
#include "menus/SetShown.h"
#include "menus/SettingsKeys.h"
#include "menus/TouchTest.h"

namespace menus {

namespace {

// Where every menu character enters: above the screen, over the left end of the scenery.
constexpr engine::Vec2 kCharacterEntry{-2.5f, 10.0f};
// The entry count at which the gift panel appears.
constexpr int kGiftEntries = 8;
constexpr int kGiftLives = 1;
constexpr int kGiftCoins = 15;

}  // namespace

void Control_main::fields(engine::FieldVisitor& v) {
    HOPSHOT_FIELD(v, Public, IsSong);
    HOPSHOT_FIELD(v, Private, audiol);
    HOPSHOT_FIELD(v, Public, But);
    HOPSHOT_FIELD(v, Public, Main_character);
    HOPSHOT_FIELD(v, Public, Main);
    HOPSHOT_FIELD(v, Private, Schet_Live);
    HOPSHOT_FIELD(v, Private, hit);
    HOPSHOT_FIELD(v, Public, Vibro);
    HOPSHOT_FIELD(v, Public, But_Vibro);
    HOPSHOT_FIELD(v, Public, But_Vibro_no);
    HOPSHOT_FIELD(v, Public, But_Song);
    HOPSHOT_FIELD(v, Public, But_Song_no);
    HOPSHOT_FIELD(v, Public, But_Exit);
    HOPSHOT_FIELD(v, Public, But_Shop);
    HOPSHOT_FIELD(v, Public, Fon);
    HOPSHOT_FIELD(v, Private, Zahod);
}

void Control_main::onCreate() { audiol = gameObject().audio(); }

void Control_main::start() {
    engine::SettingsStore& store = engine().store();
    if (!store.has(kSmertiSchet)) store.set(kSmertiSchet, kSmertiSchetDefault);

    if (store.has(kZahod)) {
        Zahod = addSaturating(store.get(kZahod), 1);
        store.set(kZahod, Zahod);
    } else {
        store.set(kZahod, kZahodDefault);
        Zahod = kZahodDefault;
    }

    engine::AdService& ads = engine().ads();
    if (ads.isSupported()) ads.initialize(HOPSHOT_AD_GAME_ID, false);

    setShown(scene(), But_Exit, engine().device().isAndroid());

    Schet_Live = readOrInit(store, kSchetLive, kSchetLiveDefault);

    Vibro = readOrInit(store, kVibro, kVibroDefault) == 1 ? 1 : 0;
    setShown(scene(), But_Vibro, Vibro == 1);
    setShown(scene(), But_Vibro_no, Vibro != 1);

    IsSong = readOrInit(store, kSong, kSongDefault) == 1 ? 1 : 0;
    setShown(scene(), But_Song, IsSong == 1);
    setShown(scene(), But_Song_no, IsSong != 1);

    scene().instantiate(Main_character, kCharacterEntry);
}

void Control_main::update() {
    setShown(scene(), Fon, Zahod >= kGiftEntries);

    scene().refsWithTag("Main", Main);
    if (Main.empty()) scene().instantiate(Main_character, kCharacterEntry);

    if (engine().device().isAndroid() && engine().input().backPressed()) leave();

    touchTest(engine(), scene(), hit, [this](const std::string& name) { press(name); });
}

void Control_main::press(const std::string& name) {
    engine::SettingsStore& store = engine().store();
    // The switches write the store and swap faces; IsSong and Vibro keep their values for this visit.
    if (name == "But_Play") {
        feedback();
        engine().loadScene("Load_0");
    }
    if (name == "But_Vibro") {
        store.set(kVibro, 0);
        setShown(scene(), But_Vibro, false);
        setShown(scene(), But_Vibro_no, true);
        if (IsSong == 1 && audiol) audiol->playOneShot(But);
    }
    if (name == "But_Vibro_no") {
        engine().device().vibrate();
        setShown(scene(), But_Vibro, true);
        setShown(scene(), But_Vibro_no, false);
        store.set(kVibro, 1);
        if (IsSong == 1 && audiol) audiol->playOneShot(But);
    }
    if (name == "But_Song_no") {
        if (Vibro == 1) engine().device().vibrate();
        setShown(scene(), But_Song, true);
        setShown(scene(), But_Song_no, false);
        store.set(kSong, 1);
        if (audiol) audiol->playOneShot(But);
    }
    if (name == "But_Song") {
        store.set(kSong, 0);
        setShown(scene(), But_Song, false);
        setShown(scene(), But_Song_no, true);
        if (Vibro == 1) engine().device().vibrate();
    }
    if (name == "But_Exit") leave();
    if (name == "But_Shop") {
        feedback();
        engine().loadScene("Shop");
    }
    if (name == "But_OK") {
        feedback();
        store.set(kZahod, 0);
        Zahod = 0;
        Schet_Live = addSaturating(Schet_Live, kGiftLives);
        store.set(kSchetLive, Schet_Live);
        store.set(kSchet, addSaturating(store.get(kSchet), kGiftCoins));
    }
}

void Control_main::leave() {
    if (engine().device().networkReachable()) {
        Show();
        return;
    }
    feedbackAndQuit();
}

void Control_main::Show() {
    engine::AdService& ads = engine().ads();
    if (!ads.isReady()) return;
    ads.show("video", resultFor(*this, &Control_main::HandleShowResult));
}

void Control_main::HandleShowResult(engine::ShowResult result) {
    switch (result) {
        case engine::ShowResult::Failed:
        case engine::ShowResult::Skipped:
        case engine::ShowResult::Finished:
            feedbackAndQuit();
            break;
    }
}

void Control_main::feedback() { buttonFeedback(engine(), audiol, But, IsSong, Vibro); }

void Control_main::feedbackAndQuit() {
    feedback();
    engine().device().quit();
}

}  // namespace menus
