// The level controller: pause and time scale, the game buttons, the sound and vibration switches, the Back
// key, and the way back to the level select after a death, with the death advert.

#include <gtest/gtest.h>

#include <functional>

#include "Fixture.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "player/Character.h"
#include "player/Control.h"

using testing_support::Fixture;

namespace {

// Plays a small level without a window, one frame step at a time, and checks what the controller
// does: which buttons are active, the time scale, the stored switches, and the logged clips,
// vibrations, adverts and scene loads. World wraps a Fixture holding these templates, the level
// and an empty "Levels" scene to leave for. A test fills the store first where it needs to, opens
// the world, then mixes taps with runs of a few frames, because effects arrive a fixed number of
// frames after their cause. The last tests do the same for a suspended game.
const char* const kTemplates = R"({"templates": [
  {"name": "Shot", "tag": "Pulia", "collider": {"size": [0.2, 0.1], "trigger": true},
   "body": {"type": "dynamic", "gravity_scale": 0}},
  {"name": "Button", "collider": {"size": [0.8, 0.8], "ui": true}}
]})";

// The controller with every button, a floor and the player's character standing on it.
const char* const kLevel = R"({"name": "Level", "camera": {"center": [0, 0], "height": 10.4}, "objects": [
  {"name": "Control", "audio_source": true, "behaviours": [{"class": "Control", "fields": {
    "But_Run": "But_Run", "But_Jump": "But_Jump", "But_Attack": "But_Attack", "Bar_Pause": "Bar_Pause",
    "But_Play": "But_Play", "But_Song": "But_Song", "But_Song_no": "But_Song_no", "But_Vibro": "But_Vibro",
    "But_Vibro_no": "But_Vibro_no", "But_Menu": "But_Menu", "But": "But"}}]},
  {"name": "Floor", "position": [0, -1], "collider": {"size": [6, 0.4]}},
  {"name": "Character", "tag": "Character", "position": [0, -0.6], "audio_source": true,
   "collider": {"size": [0.28, 0.34]}, "body": {"type": "dynamic", "gravity_scale": 2, "density": 7},
   "behaviours": [{"class": "Character", "fields": {"pulia_r": "Shot", "pulia_l": "Shot",
     "Jump_character": "Jump_character"}}]},
  {"name": "But_Run", "template": "Button", "position": [-2.2, -4.6]},
  {"name": "But_Jump", "template": "Button", "position": [0.9, -4.6]},
  {"name": "But_Attack", "template": "Button", "position": [2.2, -4.6]},
  {"name": "But_Pause", "template": "Button", "position": [2.4, 4.7]},
  {"name": "virtual_button", "template": "Button", "position": [-2.4, 4.7]},
  {"name": "Bar_Pause", "active": false, "position": [0, 0.4]},
  {"name": "But_Play", "template": "Button", "active": false, "position": [-0.7, 1.1]},
  {"name": "But_Menu", "template": "Button", "active": false, "position": [0.7, 1.1]},
  {"name": "But_Song", "template": "Button", "active": false, "position": [-0.7, -0.4]},
  {"name": "But_Song_no", "template": "Button", "active": false, "position": [-0.7, -0.4]},
  {"name": "But_Vibro", "template": "Button", "active": false, "position": [0.7, -0.4]},
  {"name": "But_Vibro_no", "template": "Button", "active": false, "position": [0.7, -0.4]}
]})";

/// A level with the controller, and the checks the tests share.
class World {
public:
    // Values in the store must be set before this call, since the controller and the character
    // read them when the level starts. The level's buttons derive from the templates, and "Levels"
    // has to exist because the Menu button and a death load it.
    engine::HeadlessSession& open(const engine::HeadlessConfig& config = {}) {
        fx.templates(kTemplates);
        fx.scene(kLevel);
        fx.scene(R"({"name": "Levels"})");
        return fx.start("Level", config);
    }
    // A name that is not in the scene reads as inactive, the same as a hidden object.
    bool active(const std::string& name) { return fx.find(name) && fx.find(name)->activeSelf(); }
    player::Character* character() { return fx.behaviour<player::Character>("Character"); }
    /// The frames in which the clip was played.
    std::vector<int> clipFrames(const std::string& clip) {
        std::vector<int> frames;
        for (const auto& c : fx.session->log().clips)
            if (c.clip == clip) frames.push_back(c.frame);
        return frames;
    }
    // Returned by reference so that a test can clear the log and see only what follows.
    std::vector<int>& vibrations() { return fx.session->log().vibrations; }
    int frame() { return fx.session->engine().frame(); }
    float timeScale() { return fx.session->engine().timeScale(); }
    /// The frame of the first load of `scene`, or 0.
    int loadFrame(const std::string& scene) {
        // Frames are counted from 1, which leaves 0 free to mean that the scene was never loaded.
        for (const auto& load : fx.session->engine().sceneLoads())
            if (load.scene == scene) return load.frame;
        return 0;
    }
    void tapAndRun(const std::string& button) {
        // ASSERT leaves only this helper, not the calling test, and needs a function that returns
        // void.
        ASSERT_TRUE(fx.session->tap(button)) << button;
        fx.run(1);
    }
    /// Runs into the pause: the panel is shown after this.
    void pause() {
        // The first two frames bring the time scale to 1. The tap lands in the next one and the
        // panel shows in the one after; the time scale is still 1 on return and drops a frame
        // later.
        fx.run(2);
        tapAndRun("But_Pause");
        fx.run(1);
    }

    Fixture fx;
};

TEST(Control, FirstFrameRunsStillAndAPauseTapReachesTheTimeScaleTwoFrameStepsLater) {
    World w;
    w.open();
    w.fx.run(1);
    // A new level stands still for its first frame: 0 after frame 1, 1 after frame 2.
    EXPECT_EQ(w.timeScale(), 0.0f);
    w.fx.run(1);
    EXPECT_EQ(w.timeScale(), 1.0f);

    w.tapAndRun("But_Pause");  // frame 3
    EXPECT_EQ(w.timeScale(), 1.0f);
    EXPECT_FALSE(w.active("Bar_Pause"));
    w.fx.run(1);  // frame 4: the panel shows, the game buttons go
    for (const char* shown : {"Bar_Pause", "But_Play", "But_Menu"}) EXPECT_TRUE(w.active(shown)) << shown;
    for (const char* hidden : {"But_Run", "But_Jump", "But_Attack"}) EXPECT_FALSE(w.active(hidden)) << hidden;
    EXPECT_EQ(w.timeScale(), 1.0f);
    w.fx.run(1);  // frame 5
    EXPECT_EQ(w.timeScale(), 0.0f);

    // Resuming keeps the same delays while the time scale is 0: tap in frame 6, panel gone in
    // frame 7, time scale 1 in frame 8. Neither the taps nor the panel may therefore depend on
    // scaled time.
    w.tapAndRun("But_Play");  // frame 6
    EXPECT_EQ(w.timeScale(), 0.0f);
    w.fx.run(1);
    for (const char* hidden : {"Bar_Pause", "But_Play", "But_Menu"}) EXPECT_FALSE(w.active(hidden)) << hidden;
    for (const char* shown : {"But_Run", "But_Jump", "But_Attack"}) EXPECT_TRUE(w.active(shown)) << shown;
    EXPECT_EQ(w.timeScale(), 0.0f);
    w.fx.run(1);
    EXPECT_EQ(w.timeScale(), 1.0f);
}

TEST(Control, PauseAndPlayBegunInOneFrameWhilePausedLeaveTheGameRunning) {
    World w;
    w.open();
    w.pause();
    ASSERT_TRUE(w.active("Bar_Pause"));
    // The order matters: Play only clears the pause, so clearing first and toggling afterwards
    // would leave the game paused.
    w.fx.session->tap("But_Pause");  // toggles the pause off ...
    w.fx.session->tap("But_Play");   // ... and this clears it again
    w.fx.run(2);
    EXPECT_FALSE(w.active("Bar_Pause"));
    EXPECT_TRUE(w.active("But_Run"));
    w.fx.run(1);
    EXPECT_EQ(w.timeScale(), 1.0f);
}

TEST(Control, PausePanelShowsOnlyTheFacesThatMatchTheSwitches) {
    struct Case {
        int song, vibro;
        bool songOn, songOff, vibroOn, vibroOff;
    };
    // A stored sound value other than 1 reads as off; the vibration value is kept as stored.
    for (const Case c : {Case{1, 1, true, false, true, false}, Case{0, 0, false, true, false, true},
                         Case{1, 0, true, false, false, true}, Case{7, 1, false, true, true, false}}) {
        SCOPED_TRACE("Song " + std::to_string(c.song) + " Vibro " + std::to_string(c.vibro));
        // A new world for each case, with the store filled before the level opens, so that no
        // switch carries over.
        World w;
        w.fx.store.set("Song", c.song);
        w.fx.store.set("Vibro", c.vibro);
        w.open();
        w.pause();
        EXPECT_EQ(w.active("But_Song"), c.songOn);
        EXPECT_EQ(w.active("But_Song_no"), c.songOff);
        EXPECT_EQ(w.active("But_Vibro"), c.vibroOn);
        EXPECT_EQ(w.active("But_Vibro_no"), c.vibroOff);
    }
}

TEST(Control, SoundSwitchesReachTheStoreAndTheCharacter) {
    World w;
    w.fx.store.set("Song", 1);
    w.fx.store.set("Vibro", 1);
    w.open();
    w.pause();
    ASSERT_EQ(w.character()->IsSong, 1);
    // The pause tap has already clicked, so later counts are compared with this number; the
    // vibration log is cleared for the same reason.
    const size_t clicks = w.clipFrames("But").size();
    w.vibrations().clear();

    w.tapAndRun("But_Song");
    EXPECT_EQ(w.fx.store.get("Song"), 0);
    // The character holds its own copy of the sound switch, and the controller has to update it
    // along with the store.
    EXPECT_EQ(w.character()->IsSong, 0);
    EXPECT_FALSE(w.active("But_Song"));
    EXPECT_TRUE(w.active("But_Song_no"));
    EXPECT_EQ(w.vibrations(), std::vector<int>{w.frame()});
    EXPECT_EQ(w.clipFrames("But").size(), clicks);  // switching sound off is silent

    w.tapAndRun("But_Song_no");
    EXPECT_EQ(w.fx.store.get("Song"), 1);
    EXPECT_EQ(w.character()->IsSong, 1);
    EXPECT_TRUE(w.active("But_Song"));
    EXPECT_FALSE(w.active("But_Song_no"));
    // The switch is set before the click is played, so turning sound on is heard at once, in the
    // same frame.
    ASSERT_EQ(w.clipFrames("But").size(), clicks + 1);
    EXPECT_EQ(w.clipFrames("But").back(), w.frame());
}

TEST(Control, VibrationSwitchesReachTheStoreButNotTheCharacter) {
    World w;
    w.fx.store.set("Song", 1);
    w.fx.store.set("Vibro", 1);
    w.open();
    w.pause();
    w.vibrations().clear();

    w.tapAndRun("But_Vibro");
    EXPECT_EQ(w.fx.store.get("Vibro"), 0);
    EXPECT_FALSE(w.active("But_Vibro"));
    EXPECT_TRUE(w.active("But_Vibro_no"));
    EXPECT_TRUE(w.vibrations().empty());  // switching off does not vibrate
    EXPECT_EQ(w.clipFrames("But").back(), w.frame());
    EXPECT_EQ(w.character()->Vibro, 1);  // the player keeps what it read at level start

    w.tapAndRun("But_Vibro_no");
    EXPECT_EQ(w.fx.store.get("Vibro"), 1);
    EXPECT_TRUE(w.active("But_Vibro"));
    EXPECT_FALSE(w.active("But_Vibro_no"));
    EXPECT_TRUE(w.vibrations().empty());  // tested before the switch is set

    w.tapAndRun("But_Pause");  // on again: the next button vibrates
    EXPECT_EQ(w.vibrations(), std::vector<int>{w.frame()});
}

TEST(Control, RunButtonReversesTheCharacter) {
    World w;
    w.open();
    w.fx.run(2);
    // This is not a change of sign: 0 and 1 both give -1, and the other values tested, -1 and 5,
    // give 1.
    for (const auto& [before, after] : std::vector<std::pair<int, int>>{{0, -1}, {1, -1}, {-1, 1}, {5, 1}}) {
        w.character()->directionInput = before;
        w.tapAndRun("But_Run");
        EXPECT_EQ(w.character()->directionInput, after) << "from " << before;
    }
}

TEST(Control, JumpAndAttackButtonsActThroughTheCharacter) {
    World w;
    w.fx.store.set("Song", 1);
    w.open();
    w.fx.run(20);  // settles on the floor
    engine::Collider* body = w.fx.find("Character")->collider();
    ASSERT_FALSE(body->isTrigger());
    w.tapAndRun("But_Jump");
    EXPECT_TRUE(body->isTrigger());  // rising through floors
    EXPECT_EQ(w.clipFrames("Jump_character"), std::vector<int>{w.frame()});

    w.character()->directionInput = 1;
    // Both shot fields of the character name the template Shot, whose tag is Pulia, so the tag
    // finds a shot fired to either side.
    EXPECT_EQ(w.fx.current().findWithTag("Pulia"), nullptr);
    w.tapAndRun("But_Attack");
    EXPECT_NE(w.fx.current().findWithTag("Pulia"), nullptr);
}

TEST(Control, GameButtonsDoNothingWithoutTheCharacter) {
    World w;
    w.open();
    w.fx.run(2);
    w.fx.current().destroy(*w.fx.find("Character"));
    // Three taps take three frames, well within the 20 frame steps for which a level without its
    // character stays open.
    for (const char* button : {"But_Run", "But_Jump", "But_Attack"}) w.tapAndRun(button);
    EXPECT_EQ(w.fx.current().findWithTag("Pulia"), nullptr);
    EXPECT_TRUE(w.clipFrames("Jump_character").empty());
}

TEST(Control, VirtualButtonSetsFiftyLives) {
    World w;
    // Starts at 2, so 50 afterwards shows that the count is set and not added to.
    w.fx.store.set("Schet_Live", 2);
    w.open();
    w.fx.run(2);
    w.tapAndRun("virtual_button");
    EXPECT_EQ(w.fx.store.get("Schet_Live"), 50);
}

TEST(Control, MenuButtonLeavesForTheLevelSelect) {
    World w;
    w.open();
    w.pause();
    w.tapAndRun("But_Menu");
    EXPECT_EQ(w.loadFrame("Levels"), w.frame());
    EXPECT_EQ(w.fx.current().name(), "Levels");
}

TEST(Control, BackKeyTogglesThePauseOnAndroidOnly) {
    for (const bool android : {true, false}) {
        SCOPED_TRACE(android ? "android" : "desktop");
        World w;
        engine::HeadlessConfig config;
        config.android = android;
        engine::HeadlessSession& s = w.open(config);
        w.fx.run(2);
        s.back();
        w.fx.run(2);
        // On Android the first press opens the panel and the second closes it; on the desktop both
        // presses change nothing, so the panel is hidden at the end either way.
        EXPECT_EQ(w.active("Bar_Pause"), android);
        s.back();
        w.fx.run(2);
        EXPECT_FALSE(w.active("Bar_Pause"));
    }
}

TEST(Control, StartInitialisesTheAdvertsAndWritesTheMissingKeys) {
    World w;
    engine::HeadlessSession& s = w.open();
    w.fx.run(1);
    ASSERT_TRUE(s.ads().gameId().has_value());
    EXPECT_EQ(*s.ads().gameId(), HOPSHOT_AD_GAME_ID);
    EXPECT_FALSE(s.ads().testMode());
    // Asked apart from the value, because a stored 0 and a missing key are different things.
    EXPECT_TRUE(w.fx.store.has("Smerti_schet"));
    EXPECT_EQ(w.fx.store.get("Smerti_schet"), 0);
    EXPECT_EQ(w.fx.store.get("Vibro"), 1);

    World unsupported;
    engine::HeadlessConfig config;
    config.ads = engine::ScriptedAdService::Availability::Unsupported;
    engine::HeadlessSession& u = unsupported.open(config);
    unsupported.fx.run(1);
    EXPECT_FALSE(u.ads().gameId().has_value());
}

TEST(Control, SongNeverStoredKeepsTheControllersOwnSwitch) {
    World w;
    w.open();
    // The character writes "Song" = 1 in its own start; the controller, which starts first, read nothing.
    w.fx.run(2);
    EXPECT_EQ(w.fx.store.get("Song"), 1);
    EXPECT_EQ(w.fx.behaviour<player::Control>("Control")->IsSong, 0);
    // The store says 1 by now, but the tap stays silent: the controller goes by the switch it read
    // at its own start.
    w.tapAndRun("But_Pause");
    EXPECT_TRUE(w.clipFrames("But").empty());
}

// The count rises by one per death while it is below 6. At 6 an advert is tried instead: finished
// or skipped sets the count to 0, failed leaves it at 6. Without a network the level is left with
// no advert and the count still 6, and with an advert that is never ready the level is not left.
struct DeathCase {
    const char* label;
    int storedCount;  ///< -1: no key
    bool network;
    engine::ScriptedAdService::Availability ads;
    engine::ShowResult result;
    int countAfter;
    int adverts;     ///< shown; the service is not ready again before the scene changes
    int leaveDelay;  ///< frame steps from the one that finds no player to the load of "Levels"; 0: never
};

/// Names the case in test listings.
void PrintTo(const DeathCase& c, std::ostream* os) { *os << c.label; }

class ControlDeath : public ::testing::TestWithParam<DeathCase> {};

TEST_P(ControlDeath, PlayerGoneReturnsToTheLevelSelect) {
    const DeathCase& c = GetParam();
    World w;
    // -1 leaves the key out altogether instead of storing a negative count.
    if (c.storedCount >= 0) w.fx.store.set("Smerti_schet", c.storedCount);
    engine::HeadlessConfig config;
    config.network = c.network;
    config.ads = c.ads;
    config.adResult = c.result;
    engine::HeadlessSession& s = w.open(config);
    w.fx.run(5);
    s.scene().destroy(*w.fx.find("Character"));
    w.fx.run(1);
    const int gone = w.frame();  // this frame step finds no object tagged "Character"
    // Covers frames gone + 1 to gone + 20, in which nothing may happen yet. The five frames after
    // the loop reach gone + 25 and so take in both delays in the table, 21 and 22.
    for (int i = 1; i <= 20; ++i) {
        w.fx.run(1);
        ASSERT_EQ(w.loadFrame("Levels"), 0) << "left " << i << " frame steps after";
        ASSERT_TRUE(s.log().adverts.empty());
    }
    w.fx.run(5);
    EXPECT_EQ(w.loadFrame("Levels"), c.leaveDelay ? gone + c.leaveDelay : 0);
    // Has to be fatal, because the loop below indexes the log up to this count.
    ASSERT_EQ(static_cast<int>(s.log().adverts.size()), c.adverts);
    for (int i = 0; i < c.adverts; ++i) {
        EXPECT_EQ(s.log().adverts[i].placement, "video");
        EXPECT_EQ(s.log().adverts[i].frame, gone + 21 + i);
    }
    EXPECT_EQ(w.fx.store.get("Smerti_schet"), c.countAfter);
}

using Avail = engine::ScriptedAdService::Availability;
using Result = engine::ShowResult;

// An advert's result arrives at the start of the frame after it was shown; that frame step asks again, but
// the service is reloading (as in the window), so one death shows one advert.
INSTANTIATE_TEST_SUITE_P(
    Counts, ControlDeath,
    ::testing::Values(DeathCase{"FirstDeath", -1, true, Avail::Ready, Result::Finished, 1, 0, 21},
                      DeathCase{"FifthToSixth", 5, true, Avail::Ready, Result::Finished, 6, 0, 21},
                      DeathCase{"AdvertFinished", 6, true, Avail::Ready, Result::Finished, 0, 1, 22},
                      DeathCase{"AdvertSkipped", 6, true, Avail::Ready, Result::Skipped, 0, 1, 22},
                      DeathCase{"AdvertFailed", 6, true, Avail::Ready, Result::Failed, 6, 1, 22},
                      DeathCase{"NoNetwork", 6, false, Avail::Ready, Result::Finished, 6, 0, 21},
                      DeathCase{"AdvertNeverReady", 6, true, Avail::NotReady, Result::Finished, 6, 0, 0}),
    [](const ::testing::TestParamInfo<DeathCase>& info) { return std::string(info.param.label); });

TEST(Control, EverySeventhDeathShowsTheAdvert) {
    World w;
    engine::HeadlessSession& s = w.open();
    std::vector<int> advertsPerDeath;
    for (int death = 1; death <= 8; ++death) {
        // Restarts the level in the same session, so the stored death count carries on from one
        // round to the next.
        s.start("Level");
        w.fx.run(3);
        s.scene().destroy(*w.fx.find("Character"));
        const size_t before = s.log().adverts.size();
        // Bounded at 30 frames, more than the 22 a death with an advert takes, so a level that
        // never ends fails the check below and does not hang.
        for (int i = 0; i < 30 && s.scene().name() != "Levels"; ++i) w.fx.run(1);
        ASSERT_EQ(s.scene().name(), "Levels") << "death " << death;
        advertsPerDeath.push_back(static_cast<int>(s.log().adverts.size() - before));
    }
    // Deaths 1 to 6 raise the count to 6. The seventh finds 6, shows the advert and sets the count
    // to 0, and the eighth makes it 1, the value checked last.
    EXPECT_EQ(advertsPerDeath, (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(w.fx.store.get("Smerti_schet"), 1);
}

}  // namespace

namespace {

// Leaving the game while a level runs: the pause button's pause, once, and only where that button would work.
TEST(ControlLifecycle, LeavingPausesARunningLevelAndComingBackWaitsOnThePausePanel) {
    World w;
    engine::HeadlessSession& s = w.open();
    w.fx.run(3);
    ASSERT_EQ(w.timeScale(), 1.0f);
    s.engine().setSuspended(true);
    w.fx.run(1);  // heard at the start of this frame step: the panel shows from the next
    EXPECT_TRUE(s.log().soundPaused);
    // By this frame the time scale is already 0, together with the panel; after a tap on the pause
    // button it follows the panel one frame later.
    w.fx.run(1);
    for (const char* shown : {"Bar_Pause", "But_Play", "But_Menu"}) EXPECT_TRUE(w.active(shown)) << shown;
    for (const char* hidden : {"But_Run", "But_Jump", "But_Attack"}) EXPECT_FALSE(w.active(hidden)) << hidden;
    EXPECT_EQ(w.timeScale(), 0.0f);
    EXPECT_TRUE(w.vibrations().empty()) << "no buzz for a player who is not there";

    const float x = w.fx.find("Character")->position().x;
    w.fx.run(360);  // six seconds away: nothing moves
    // Compared exactly: with the time scale at 0 not even a rounding error may move the character.
    EXPECT_EQ(w.fx.find("Character")->position().x, x);
    s.engine().setSuspended(false);
    w.fx.run(60);
    EXPECT_FALSE(s.log().soundPaused);
    EXPECT_TRUE(w.active("Bar_Pause")) << "coming back waits for the player";
    EXPECT_EQ(w.timeScale(), 0.0f);
    w.tapAndRun("But_Play");
    w.fx.run(2);
    EXPECT_EQ(w.timeScale(), 1.0f);
}

TEST(ControlLifecycle, LeavingChangesNothingWherePauseWouldNotApply) {
    struct Case {
        const char* label;
        std::function<void(World&)> setUp;
    };
    const Case cases[] = {
        {"already paused (a toggle would resume)", [](World& w) { w.pause(); }},
        {"pause button hidden", [](World& w) { w.fx.find("But_Pause")->setActive(false); }},
        {"player dying", [](World& w) { w.character()->ReceveDamage_Character(); }},
        {"player gone", [](World& w) { w.fx.session->scene().destroy(*w.fx.find("Character")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        World w;
        w.open();
        w.fx.run(3);
        c.setUp(w);
        // Needed by the first case: pause() returns while the time scale is still 1, and it drops
        // to 0 in this frame. Values read without it would not match the later ones.
        w.fx.run(1);
        const bool panel = w.active("Bar_Pause");
        const float scale = w.timeScale();
        w.fx.session->engine().setSuspended(true);
        // Three frames are more than the two in which a pause would show, and with the one above
        // still fewer than the 21 after which a level without its player is left.
        w.fx.run(3);
        EXPECT_EQ(w.active("Bar_Pause"), panel);
        EXPECT_EQ(w.timeScale(), scale);
    }
}

}  // namespace
