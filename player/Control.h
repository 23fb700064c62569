#pragma once

#include <string>
#include <vector>

#include "engine/AdService.h"
#include "engine/Behaviour.h"
#include "engine/RaycastHit.h"
#include "engine/Refs.h"

namespace engine {
class AudioSource;
}

namespace player {

class Character;

/// The level's controller: the only reader of touches and the Back key inside a level. Runs the game
/// buttons, the pause menu (through the global time scale), the sound and vibration switches, and the
/// return to the level select once the player is gone, with the death advert every seventh death.
class Control : public engine::Behaviour {
private:
    engine::RaycastHit hit;
    float Timer_exit = 2.0f;
    float timer = 0.0f;
    bool isPause = false;

public:
    engine::ObjectRef But_Run;
    engine::ObjectRef But_Jump;
    engine::ObjectRef But_Attack;
    engine::ObjectRef Bar_Pause;
    engine::ObjectRef But_Play;
    engine::ObjectRef But_Song;
    engine::ObjectRef But_Song_no;
    engine::ObjectRef But_Vibro;
    engine::ObjectRef But_Vibro_no;
    engine::ObjectRef But_Menu;

private:
    bool Exit_state = false;

public:
    std::vector<engine::ObjectRef> Character;
    int Vibro = 0;
    int IsSong = 0;

private:
    engine::AudioSource* audiol = nullptr;

public:
    engine::ClipRef But;

private:
    int Smerti_schet = 0;
    std::string leaveTo_ = "Levels";  // not a field: the same for every built-in level

public:
    void fields(engine::FieldVisitor& v) override;
    /// Caches the own audio source.
    void onCreate() override;
    /// Initialises the ad service where supported; reads the death count, "Vibro" and (if stored) "Song".
    void start() override;
    /// Panels, time scale, leaving, player present, Back key, taps: in this order.
    void update() override;
    /// Leaving the game (Suspended) pauses a running level as the pause button does, unless that button
    /// is not shown, the level is paused already or the player is dying or gone. Resumed changes nothing:
    /// the pause panel waits for the player.
    void onLifecycle(engine::Lifecycle event) override;

    /// Shows the "video" advert when the service is ready; its result arrives in HandleShowResult.
    void Show();
    /// Where leaving the level goes (the menu button, the end of the player's life, after the advert):
    /// the level select unless a level of a map made at run time is sent back where it came from.
    void leadBackTo(const std::string& scene);

private:
    /// Finished or skipped resets the death count; every outcome returns to the level select.
    void HandleShowResult(engine::ShowResult result);
    void Shoot();
    void Jump();
    void Run_touch();

    void showPanels();
    void applyTimeScale();
    void leaveStep();
    void findPlayer();
    void backKey();
    void taps();
    void press(const std::string& buttonName);
    void pressSong();
    void pressSongNo();
    void pressVibro();
    void pressVibroNo();

    /// The object named "Character", or null.
    player::Character* player();
    void vibrateIfOn();
    void clickIfSoundOn();
};

}  // namespace player
