/*
 * Runs a level's controls as a fixed sequence in each frame step: panels, time scale, leaving,
 * player check, then Back key and taps. Input comes last and pausing only flips isPause, which the
 * earlier steps act on in the next frame step. The sound switch is held in the store, in this
 * object and in the character, and the press methods update all three together. Once no object is
 * tagged "Character", Exit_state starts a countdown that ends in loading the scene named by
 * leaveTo_.
 */
#include "player/Control.h"

#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/AdResult.h"
#include "game/ReadOrInit.h"
#include "game/SetShown.h"
#include "game/SettingsKeys.h"
#include "game/TouchTest.h"
#include "player/Character.h"

namespace player {

namespace {

/// A switch counts as on only at exactly this value.
constexpr int kOn = 1;
/// Deaths that return straight to the level select before one shows the advert.
constexpr int kDeathsBeforeAdvert = 6;
/// What "virtual_button" writes as the life count.
constexpr int kVirtualLives = 50;

}  // namespace

void Control::fields(engine::FieldVisitor& v) {
    HOPSHOT_FIELD(v, Private, hit);
    HOPSHOT_FIELD(v, Private, Timer_exit);
    HOPSHOT_FIELD(v, Private, timer);
    HOPSHOT_FIELD(v, Private, isPause);
    HOPSHOT_FIELD(v, Public, But_Run);
    HOPSHOT_FIELD(v, Public, But_Jump);
    HOPSHOT_FIELD(v, Public, But_Attack);
    HOPSHOT_FIELD(v, Public, Bar_Pause);
    HOPSHOT_FIELD(v, Public, But_Play);
    HOPSHOT_FIELD(v, Public, But_Song);
    HOPSHOT_FIELD(v, Public, But_Song_no);
    HOPSHOT_FIELD(v, Public, But_Vibro);
    HOPSHOT_FIELD(v, Public, But_Vibro_no);
    HOPSHOT_FIELD(v, Public, But_Menu);
    HOPSHOT_FIELD(v, Private, Exit_state);
    HOPSHOT_FIELD(v, Public, Character);
    HOPSHOT_FIELD(v, Public, Vibro);
    HOPSHOT_FIELD(v, Public, IsSong);
    HOPSHOT_FIELD(v, Private, audiol);
    HOPSHOT_FIELD(v, Public, But);
    HOPSHOT_FIELD(v, Private, Smerti_schet);
}

void Control::onCreate() { audiol = gameObject().audio(); }

void Control::start() {
    engine::AdService& ads = engine().ads();
    if (ads.isSupported()) ads.initialize(HOPSHOT_AD_GAME_ID, false);
    engine::SettingsStore& store = engine().store();
    Smerti_schet = game::readOrInit(store, game::kSmertiSchet, game::kSmertiSchetDefault);
    Vibro = game::readOrInit(store, game::kVibro, game::kVibroDefault);
    // A missing key is not written and leaves IsSong as it is. A stored value other than 1 becomes
    // 0, so that showPanels() finds a matching face for it.
    if (store.has(game::kSong)) IsSong = store.get(game::kSong) == kOn ? 1 : 0;
}

void Control::update() {
    showPanels();
    applyTimeScale();
    leaveStep();
    findPlayer();
    backKey();
    taps();
}

void Control::onLifecycle(engine::Lifecycle event) {
    if (event != engine::Lifecycle::Suspended || isPause || Exit_state) return;
    const engine::GameObject* pause = scene().find("But_Pause");
    if (!pause || !pause->shown()) return;
    if (const player::Character* character = player(); character && character->dying()) return;
    // The pause button's own step, without its click and buzz: nobody is there to hear or feel them.
    isPause = true;
}

void Control::showPanels() {
    const bool paused = isPause;
    game::setShown(scene(), But_Run, !paused);
    game::setShown(scene(), But_Jump, !paused);
    game::setShown(scene(), But_Attack, !paused);
    game::setShown(scene(), Bar_Pause, paused);
    engine().holdMusic(paused);  // the music waits behind the pause panel
    game::setShown(scene(), But_Play, paused);
    game::setShown(scene(), But_Menu, paused);
    // Only the face that matches a switch is touched; the other keeps its state.
    if (IsSong == 1) game::setShown(scene(), But_Song, paused);
    if (IsSong == 0) game::setShown(scene(), But_Song_no, paused);
    if (Vibro == 1) game::setShown(scene(), But_Vibro, paused);
    if (Vibro == 0) game::setShown(scene(), But_Vibro_no, paused);
}

void Control::applyTimeScale() {
    // The value chosen in the last frame step applies now, so a pause tap lands two frame steps later.
    engine().setTimeScale(timer);
    // For a pause tap in step 10, step 11 still applies 1 and chooses 0 here, and step 12 applies
    // that 0.
    timer = isPause ? 0.0f : 1.0f;
}

void Control::leaveStep() {
    if (!Exit_state) return;
    if (Timer_exit >= 0.0f) {
        Timer_exit -= 0.1f;
    } else if (Smerti_schet < kDeathsBeforeAdvert) {
        // Stored counts 0 to 5 take this way and become 1 to 6; the next death finds 6 and goes on
        // to the advert. Smerti_schet keeps the value read in start(), so repeating this step
        // would store the same number, not count the death twice.
        engine().store().set(game::kSmertiSchet, Smerti_schet + 1);
        engine().loadScene(leaveTo_);
    } else if (engine().device().networkReachable()) {
        // While the advert is not ready Show() does nothing, and the next frame step tries again.
        // If the network drops meanwhile, the branch below leaves without the advert.
        Show();
    } else {
        // The count is not touched, so it stays at the limit and the next death tries for the
        // advert again.
        engine().loadScene(leaveTo_);
    }
}

void Control::findPlayer() {
    scene().refsWithTag("Character", Character);
    // Nothing in this class clears Exit_state again, so a character that appears later does not
    // stop the countdown. It runs after leaveStep(), so the countdown begins in the next frame
    // step.
    if (Character.empty()) Exit_state = true;
}

void Control::backKey() {
    if (!engine().device().isAndroid() || !engine().input().backPressed()) return;
    clickIfSoundOn();
    vibrateIfOn();
    isPause = !isPause;
}

void Control::taps() {
    game::touchTest(engine(), scene(), hit, [this](const std::string& name) { press(name); });
}

// Buttons are told apart by object name alone, so renaming an object in a scene disconnects it
// here; an unknown name does nothing.
void Control::press(const std::string& name) {
    if (name == "But_Attack") {
        Shoot();
    } else if (name == "But_Jump") {
        Jump();
    } else if (name == "But_Run") {
        Run_touch();
    } else if (name == "But_Pause") {
        vibrateIfOn();
        isPause = !isPause;
        clickIfSoundOn();
    } else if (name == "But_Play") {
        vibrateIfOn();
        clickIfSoundOn();
        // Set, not toggled as for "But_Pause": a repeated press leaves the level running.
        isPause = false;
    } else if (name == "But_Song") {
        pressSong();
    } else if (name == "But_Song_no") {
        pressSongNo();
    } else if (name == "But_Vibro") {
        pressVibro();
    } else if (name == "But_Vibro_no") {
        pressVibroNo();
    } else if (name == "But_Menu") {
        clickIfSoundOn();
        vibrateIfOn();
        // Leaves at once, without the countdown, the death count or the advert.
        engine().loadScene(leaveTo_);
    } else if (name == "virtual_button") {
        engine().store().set(game::kSchetLive, kVirtualLives);
    }
}

void Control::pressSong() {
    vibrateIfOn();
    engine().store().set(game::kSong, 0);
    // The old face has to be hidden here: showPanels() touches only the face that matches the
    // switch, so after IsSong changes it would leave this one on screen.
    game::setShown(scene(), But_Song, false);
    game::setShown(scene(), But_Song_no, true);
    IsSong = 0;
    // The character keeps its own copy of the switch, which has to follow this one; it may be gone
    // already.
    if (player::Character* character = player()) character->IsSong = 0;
}

void Control::pressSongNo() {
    vibrateIfOn();
    game::setShown(scene(), But_Song, true);
    game::setShown(scene(), But_Song_no, false);
    engine().store().set(game::kSong, 1);
    IsSong = 1;
    if (audiol) audiol->playOneShot(But);
    if (player::Character* character = player()) character->IsSong = 1;
}

void Control::pressVibro() {
    engine().store().set(game::kVibro, 0);
    game::setShown(scene(), But_Vibro, false);
    game::setShown(scene(), But_Vibro_no, true);
    Vibro = 0;
    // This press clicks but does not buzz, as vibration has just been switched off.
    clickIfSoundOn();
}

void Control::pressVibroNo() {
    // Tested before the switch is set, so switching vibration on does not vibrate.
    vibrateIfOn();
    game::setShown(scene(), But_Vibro, true);
    game::setShown(scene(), But_Vibro_no, false);
    engine().store().set(game::kVibro, 1);
    Vibro = 1;
    clickIfSoundOn();
}

void Control::Shoot() {
    if (player::Character* character = player()) character->Shoot();
}

void Control::Jump() {
    if (player::Character* character = player()) character->Jump();
}

// Both 0 and 1 turn into -1, and other values into 1, so from a standstill repeated touches give
// -1, 1, -1 and so on.
void Control::Run_touch() {
    player::Character* character = player();
    if (!character) return;
    const int direction = character->directionInput;
    character->directionInput = direction == 0 || direction == 1 ? -1 : 1;
}

void Control::Show() {
    engine::AdService& ads = engine().ads();
    if (!ads.isReady()) return;
    ads.show("video", game::resultFor(*this, &Control::HandleShowResult));
}

// Any other result keeps the count, so the next death tries the advert again; a reset to 0 allows
// six more deaths before it.
void Control::HandleShowResult(engine::ShowResult result) {
    if (result == engine::ShowResult::Finished || result == engine::ShowResult::Skipped)
        engine().store().set(game::kSmertiSchet, 0);
    engine().loadScene(leaveTo_);
}

void Control::leadBackTo(const std::string& scene) { leaveTo_ = scene; }

// Looked up afresh on each call, so no pointer to a destroyed character is kept. The type needs
// its player:: prefix in this class because the member list Character hides the class name.
player::Character* Control::player() { return player::Character::in(scene()); }

void Control::vibrateIfOn() {
    if (Vibro == kOn) engine().device().vibrate();
}

void Control::clickIfSoundOn() {
    if (IsSong == kOn && audiol) audiol->playOneShot(But);
}

}  // namespace player
