// The main menu on the real "Main" scene: first-run store, entry count and gift, exit and Back with the
// advert, the switch faces and their feedback, play and shop, and the walking menu character.

#include <gtest/gtest.h>

#include <climits>

#include <set>

#include "Fixture.h"
#include "MenuWorld.h"
#include "engine/Animator.h"
#include "menus/Main_Character.h"

using engine::HeadlessConfig;
using engine::ScriptedAdService;
using engine::ShowResult;
using testing_support::MenuWorld;
using testing_support::RecordingStore;

namespace {

// An Android configuration; a case names only what differs from a network with an advert that is
// ready and watched to its end.
HeadlessConfig android(bool network, ScriptedAdService::Availability ads = ScriptedAdService::Availability::Ready,
                       ShowResult result = ShowResult::Finished) {
    HeadlessConfig config;
    config.android = true;
    config.network = network;
    config.ads = ads;
    config.adResult = result;
    return config;
}

// Compares the whole list of writes, so an extra key, a second write or another order fails as
// well as a wrong value.
TEST(MainMenu, FirstRunWritesItsFiveDefaultsInOrderAndNothingElse) {
    RecordingStore store;
    MenuWorld world(store);
    engine::HeadlessSession& s = world.start("Main");
    // Runs well past the entry, so that a write made in a later frame would show up in the list
    // too.
    world.run(120);
    EXPECT_EQ(store.writes,
              (std::vector<std::string>{"Smerti_schet=0", "Zahod=0", "Schet_Live=5", "Vibro=1", "Song=1"}));
    EXPECT_FALSE(store.has("MaxLevel"));
    EXPECT_FALSE(store.has("Schet"));
    // Stops the test here when no id was set, since the next line dereferences the optional.
    ASSERT_TRUE(s.ads().gameId().has_value());
    EXPECT_EQ(*s.ads().gameId(), HOPSHOT_AD_GAME_ID);
    EXPECT_FALSE(s.ads().testMode());
    EXPECT_TRUE(world.shown("But_Song"));
    EXPECT_FALSE(world.shown("But_Song_no"));
    EXPECT_TRUE(world.shown("But_Vibro"));
    EXPECT_FALSE(world.shown("But_Vibro_no"));
    EXPECT_FALSE(world.shown("But_OK"));
}

TEST(MainMenu, KeepsAStoredDeathCountAndCountsEveryEntry) {
    RecordingStore store;
    store.set("Smerti_schet", 4);
    store.set("Zahod", 3);
    // Drops the writes made by the setup above, so the front of the list is the first write of the
    // menu itself.
    store.writes.clear();
    MenuWorld world(store);
    world.start("Main");
    world.run(1);
    EXPECT_EQ(store.get("Smerti_schet"), 4);
    EXPECT_EQ(store.get("Zahod"), 4);
    // Zahod comes first, which shows that a stored Smerti_schet is not written again, not even
    // with the same value.
    EXPECT_EQ(store.writes.front(), "Zahod=4");
}

// One more entry, one more life or 15 more coins would overflow a signed int here, which is
// undefined in C++, so the values must stop at INT_MAX. The coins start 3 below it to show that a
// sum that would pass the limit is cut to it.
TEST(MainMenu, CountsAndTheGiftHoldAtTheIntLimits) {
    RecordingStore store;
    store.set("Zahod", INT_MAX);
    store.set("Schet", INT_MAX - 3);
    store.set("Schet_Live", INT_MAX);
    MenuWorld world(store);
    world.start("Main");
    world.run(1);
    EXPECT_EQ(store.get("Zahod"), INT_MAX);
    // The panel is up at a count far above 8 too, so a count that has passed 8 does not lose the
    // gift.
    ASSERT_TRUE(world.shown("But_OK"));
    world.tapAndRun("But_OK");
    EXPECT_EQ(store.get("Schet"), INT_MAX);
    EXPECT_EQ(store.get("Schet_Live"), INT_MAX);
}

// The first entry stores Zahod as 0 and each later one adds 1, so entry n leaves n - 1: 7 after
// the eighth, 8 on the ninth, where the panel appears.
TEST(MainMenu, GiftPanelAppearsOnTheNinthEntryAndButOkPaysOneLifeAnd15Coins) {
    RecordingStore store;
    for (int entry = 1; entry <= 8; ++entry) {
        // A new world on the same store is a new visit: the scene starts afresh and the counters
        // carry over.
        MenuWorld world(store);
        world.start("Main");
        world.run(3);
        EXPECT_FALSE(world.shown("But_OK")) << "entry " << entry;
        world.tapAndRun("But_OK");  // hidden: cannot be touched
        EXPECT_EQ(store.get("Schet_Live"), 5) << "entry " << entry;
    }
    EXPECT_EQ(store.get("Zahod"), 7);
    // Known amounts before the gift, so the payment can be read off: 2 + 1 = 3 lives and 3 + 15 =
    // 18 coins.
    store.set("Schet", 3);
    store.set("Schet_Live", 2);

    MenuWorld ninth(store);
    ninth.start("Main");
    ninth.run(1);
    EXPECT_EQ(store.get("Zahod"), 8);
    EXPECT_TRUE(ninth.shown("But_OK")) << "shown in the first frame step of the visit";
    // Leaves just the writes of the tap to compare. The count goes back to 0 before the life and
    // the coins are paid.
    store.writes.clear();
    ninth.tapAndRun("But_OK");
    EXPECT_EQ(store.writes, (std::vector<std::string>{"Zahod=0", "Schet_Live=3", "Schet=18"}));
    EXPECT_EQ(ninth.clips(), 1u);
    EXPECT_EQ(ninth.vibrations(), 1u);
    EXPECT_TRUE(ninth.shown("But_OK")) << "hidden only by the next frame step";
    ninth.run(1);
    EXPECT_FALSE(ninth.shown("But_OK"));
    // A second tap after the panel has gone must find nothing to touch and pay nothing.
    ninth.tapAndRun("But_OK");
    EXPECT_EQ(store.get("Schet"), 18) << "the gift is taken once";

    // The gift set the count to 0, so this visit makes it 1 and the wait for the next gift starts
    // over.
    MenuWorld next(store);
    next.start("Main");
    next.run(2);
    EXPECT_EQ(store.get("Zahod"), 1);
    EXPECT_FALSE(next.shown("But_OK"));
}

// A missing Schet counts as 0, giving 0 + 15. Schet_Live is missing as well, but the entry fills
// in its default of 5 before the gift adds 1. The stored 7 becomes 8 on entry, enough for the
// panel.
TEST(MainMenu, GiftWithoutStoredCoinsStarts15) {
    RecordingStore store;
    store.set("Zahod", 7);
    MenuWorld world(store);
    world.start("Main");
    world.run(1);
    world.tapAndRun("But_OK");
    EXPECT_EQ(store.get("Schet"), 15);
    EXPECT_EQ(store.get("Schet_Live"), 6);
}

// Away from Android the exit button is hidden and Back is ignored; the quit button in its place closes
// the game at once, with no advert even when one is ready.
TEST(MainMenu, AwayFromAndroidTheQuitButtonStandsInForTheExitAndQuitsWithoutAnAdvert) {
    RecordingStore store;
    MenuWorld world(store);
    engine::HeadlessSession& s = world.start("Main");
    world.run(2);
    EXPECT_FALSE(world.shown("But_Exit"));
    EXPECT_TRUE(world.shown("But_Quit"));
    s.back();
    world.run(3);
    // A quitFrame of 0 stands for no request to quit, so Back had no effect, and it gave no
    // feedback either.
    EXPECT_EQ(s.log().quitFrame, 0);
    EXPECT_EQ(world.clips(), 0u);

    world.tapAndRun("But_Quit");
    // The request falls in the very frame that handled the tap; no wait for a result comes
    // between.
    EXPECT_EQ(s.log().quitFrame, s.engine().frame());
    EXPECT_TRUE(s.log().adverts.empty());
    EXPECT_EQ(world.clips(), 1u);
    EXPECT_EQ(world.vibrations(), 1u);
}

// Leaving on Android, by the exit button or by Back: what happens with and without network and adverts.
struct LeaveCase {
    const char* label;
    HeadlessConfig config;
    bool advert;    // the "video" advert is asked for
    int quitAfter;  // frames after the touch's frame in which the app asks to quit; -1: never
};

/// Names the case in test listings.
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.label; }

// Each parameter pairs a case with a flag: true leaves by Back, false by the exit button. Both
// ways must behave the same.
class MainMenuLeaving : public ::testing::TestWithParam<std::tuple<LeaveCase, bool>> {};

// Offline the app quits in the frame of the touch. With an advert it waits for the result,
// whatever that is, and quits one frame later. Online with no advert to show it stays open and
// gives no feedback.
TEST_P(MainMenuLeaving, QuitsAtOnceOfflineAfterTheAdvertOnlineAndStaysWhenNoneIsReady) {
    const auto& [c, byBack] = GetParam();
    RecordingStore store;
    MenuWorld world(store);
    engine::HeadlessSession& s = world.start("Main", c.config);
    world.run(2);
    EXPECT_TRUE(world.shown("But_Exit"));
    EXPECT_FALSE(world.shown("But_Quit")) << "Android has the exit button alone";
    if (byBack) {
        s.back();
    } else {
        s.tap("But_Exit");
    }
    world.run(1);
    // Read after the step that handled the touch, so it is the frame from which quitAfter counts.
    const int touchFrame = s.engine().frame();
    // Three more frames leave room for the quit after an advert, and for a second advert or second
    // feedback that should not come.
    world.run(3);
    // Must stop on failure, as the next lines index the first advert.
    ASSERT_EQ(s.log().adverts.size(), c.advert ? 1u : 0u);
    if (c.advert) {
        EXPECT_EQ(s.log().adverts[0].placement, "video");
        EXPECT_EQ(s.log().adverts[0].frame, touchFrame);
    }
    if (c.quitAfter < 0) {
        EXPECT_EQ(s.log().quitFrame, 0);
        EXPECT_EQ(world.clips(), 0u);
        EXPECT_EQ(world.vibrations(), 0u);
    } else {
        // Offline this is touchFrame + 0; with an advert it is touchFrame + 1, when the result has
        // come in.
        EXPECT_EQ(s.log().quitFrame, touchFrame + c.quitAfter);
        EXPECT_EQ(world.clips(), 1u);  // the feedback comes with the quit
        EXPECT_EQ(world.vibrations(), 1u);
    }
}

// Six cases with both values of the flag make twelve tests. Finished, skipped and failed adverts
// expect the same outcome, since the player asked to leave in each of them.
INSTANTIATE_TEST_SUITE_P(
    Cases, MainMenuLeaving,
    ::testing::Combine(
        ::testing::Values(
            LeaveCase{"offline", android(false), false, 0},
            LeaveCase{"finished", android(true, ScriptedAdService::Availability::Ready, ShowResult::Finished), true, 1},
            LeaveCase{"skipped", android(true, ScriptedAdService::Availability::Ready, ShowResult::Skipped), true, 1},
            LeaveCase{"failed", android(true, ScriptedAdService::Availability::Ready, ShowResult::Failed), true, 1},
            LeaveCase{"not_ready", android(true, ScriptedAdService::Availability::NotReady), false, -1},
            LeaveCase{"unsupported", android(true, ScriptedAdService::Availability::Unsupported), false, -1}),
        ::testing::Bool()),
    [](const auto& info) {
        // Builds names such as offline_back or not_ready_button. GoogleTest accepts only letters,
        // digits and underscores in them and wants them unique, so labels must keep to that.
        return std::string(std::get<0>(info.param).label) + (std::get<1>(info.param) ? "_back" : "_button");
    });

// The switch faces: what a touch writes, which face it leaves and which feedback channel answers.
struct SwitchCase {
    // A stored value other than 1 counts as off; the case with song 2 starts with the off face
    // showing and writes 1.
    int song, vibro;  // stored before entering
    const char* tapped;
    const char* key;  // the key written
    int written;
    const char* nowShown;
    const char* nowHidden;
    // Feedback expected from this one tap, counted from the start of the visit.
    size_t clips, vibrations;
};

/// Names the case in test listings.
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.tapped; }

class MainMenuSwitches : public ::testing::TestWithParam<SwitchCase> {};

// Enters the menu with both settings already stored, touches one face, and expects one write, the
// faces swapped and feedback that fits the new setting.
TEST_P(MainMenuSwitches, WriteTheStoreSwapTheFacesAndAnswerOnTheRightChannel) {
    const SwitchCase& c = GetParam();
    RecordingStore store;
    store.set("Song", c.song);
    store.set("Vibro", c.vibro);
    MenuWorld world(store);
    world.start("Main");
    world.run(2);
    // A hidden face cannot be touched, so the case makes sense only if this one is up to begin
    // with.
    EXPECT_TRUE(world.shown(c.tapped));
    store.writes.clear();
    world.tapAndRun(c.tapped);
    // Exactly one write: the other switch's key must be left alone.
    EXPECT_EQ(store.writes, (std::vector<std::string>{std::string(c.key) + "=" + std::to_string(c.written)}));
    EXPECT_TRUE(world.shown(c.nowShown));
    EXPECT_FALSE(world.shown(c.nowHidden));
    EXPECT_EQ(world.clips(), c.clips);
    EXPECT_EQ(world.vibrations(), c.vibrations);
}

// The channel of the tapped switch follows its new value and the other one follows the stored
// value. Turning vibration off with sound on gives 1 clip and 0 vibrations; turning sound on with
// vibration off gives 1 clip and 0 vibrations, so the new sound is heard at once.
INSTANTIATE_TEST_SUITE_P(
    Cases, MainMenuSwitches,
    ::testing::Values(SwitchCase{1, 1, "But_Vibro", "Vibro", 0, "But_Vibro_no", "But_Vibro", 1, 0},
                      SwitchCase{0, 1, "But_Vibro", "Vibro", 0, "But_Vibro_no", "But_Vibro", 0, 0},
                      SwitchCase{1, 0, "But_Vibro_no", "Vibro", 1, "But_Vibro", "But_Vibro_no", 1, 1},
                      SwitchCase{0, 0, "But_Vibro_no", "Vibro", 1, "But_Vibro", "But_Vibro_no", 0, 1},
                      SwitchCase{1, 1, "But_Song", "Song", 0, "But_Song_no", "But_Song", 0, 1},
                      SwitchCase{1, 0, "But_Song", "Song", 0, "But_Song_no", "But_Song", 0, 0},
                      SwitchCase{0, 1, "But_Song_no", "Song", 1, "But_Song", "But_Song_no", 1, 1},
                      SwitchCase{0, 0, "But_Song_no", "Song", 1, "But_Song", "But_Song_no", 1, 0},
                      SwitchCase{2, 1, "But_Song_no", "Song", 1, "But_Song", "But_Song_no", 1, 1}));

// Turns both switches off and then taps the shop, which still plays and vibrates: it goes by the
// settings as they were on entry, not by the store as it is now.
TEST(MainMenu, OtherButtonsKeepTheSwitchesReadOnEntry) {
    RecordingStore store;
    MenuWorld world(store);
    world.start("Main");
    world.run(2);
    world.tapAndRun("But_Song");
    world.tapAndRun("But_Vibro");
    // Measured after the two switch taps, which may have given feedback of their own.
    const size_t clips = world.clips();
    const size_t vibrations = world.vibrations();
    world.tapAndRun("But_Shop");
    EXPECT_EQ(world.clips(), clips + 1) << "sound was on when the menu was entered";
    EXPECT_EQ(world.vibrations(), vibrations + 1);
}

TEST(MainMenu, PlayOpensTheFirstLoadingSceneAndShopTheShop) {
    // Each button gets a new store and world, so the counts of one start from zero and are not
    // mixed with those of the other.
    for (const auto& [button, scene] : {std::pair{"But_Play", "Load_0"}, std::pair{"But_Shop", "Shop"}}) {
        RecordingStore store;
        MenuWorld world(store);
        world.start("Main");
        world.run(2);
        world.tapAndRun(button);
        EXPECT_EQ(world.loads(), std::vector<std::string>{scene}) << button;
        EXPECT_EQ(world.clips(), 1u) << button;
        EXPECT_EQ(world.vibrations(), 1u) << button;
    }
}

// The menu character on the real scenery: falls in, walks right leaving dust, falls off the end, and a new
// one comes at (-2.5, 10). There is never more than one.
TEST(MainMenu, MenuCharacterWalksFallsOffAndIsSentAgain) {
    RecordingStore store;
    MenuWorld world(store);
    engine::HeadlessSession& s = world.start("Main");
    world.run(1);
    std::vector<engine::GameObject*> heroes = world.scene().findAllWithTag("Main");
    ASSERT_EQ(heroes.size(), 1u);
    // Characters are told apart by id and not by pointer, since a new object may be given the
    // address of one that was destroyed.
    const int firstId = heroes[0]->id();
    EXPECT_FLOAT_EQ(heroes[0]->position().x, -2.5f);

    std::set<int> ids{firstId};
    bool walked = false;
    bool fellIdle = false;
    float landedX = 0.0f;
    int dust = 0;
    int frames = 0;
    // Ends at the second id or after 1200 frames, so a character that is never replaced fails the
    // checks below and does not hang the test.
    for (; frames < 1200 && ids.size() < 2; ++frames) {
        world.run(1);
        heroes = world.scene().findAllWithTag("Main");
        ASSERT_LE(heroes.size(), 1u) << "frame " << s.engine().frame();
        // A frame between the loss of one character and the arrival of the next is allowed; two at
        // once are not.
        if (heroes.empty()) continue;
        engine::GameObject& hero = *heroes[0];
        ids.insert(hero.id());
        // Checked in the first frame the new character is seen, before falling has moved it
        // noticeably from its starting point.
        if (hero.id() != firstId) {
            EXPECT_NEAR(hero.position().x, -2.5f, 1e-4f);
            EXPECT_NEAR(hero.position().y, 10.0f, 1e-4f);
            break;
        }
        // State 1 is walking and 0 is idle. The walk must start at the x of the fall, so landedX
        // shows that it does not drift sideways in the air.
        const int state = hero.animator()->getInteger("State");
        if (state == 1 && !walked) {
            walked = true;
            landedX = hero.position().x;
        }
        if (walked && state == 0) fellIdle = true;
        // Counts dust behind the character in each frame, so one piece is counted many times. Only
        // whether the total is above zero matters.
        for (const auto& o : world.scene().objects())
            if (o->alive() && (o->name() == "pil_1" || o->name() == "pil_2") && o->position().x < hero.position().x)
                ++dust;
    }
    EXPECT_TRUE(walked);
    EXPECT_NEAR(landedX, -2.5f, 0.05f);
    EXPECT_TRUE(fellIdle) << "idle again once it has walked off the ledge";
    EXPECT_GT(dust, 0);
    EXPECT_EQ(ids.size(), 2u) << "replaced within " << frames << " frames";
}

// A small made-up scene whose ground reaches 200 units to each side, far more than the character
// can walk in this time, so it never falls and must keep its id.
TEST(MainMenu, MenuCharacterOnEndlessGroundIsNeverReplaced) {
    testing_support::Fixture fx;
    fx.templates(R"({"templates": [
        {"name": "Dust", "sprite": {"name": "pil_1", "layer": 8}},
        {"name": "Walker", "tag": "Main", "sprite": {"name": "menu_hero_idle_0"}, "animator": {},
         "collider": {"size": [0.3, 0.52]}, "body": {"type": "dynamic", "gravity_scale": 1},
         "behaviours": [{"class": "Main_Character", "fields": {"pil_1": "Dust", "pil_2": "Dust"}}]}]})");
    fx.scene(R"({"name": "Main", "objects": [
        {"name": "Control_main", "audio_source": true,
         "behaviours": [{"class": "Control_main", "fields": {"Main_character": "Walker"}}]},
        {"name": "Ground", "position": [0, -2.6], "collider": {"size": [400, 0.4]}, "body": {"type": "static"}}]})");
    fx.start("Main");
    fx.run(1);
    const auto first = fx.current().findAllWithTag("Main");
    ASSERT_EQ(first.size(), 1u);
    const int id = first[0]->id();
    fx.run(900);
    const auto later = fx.current().findAllWithTag("Main");
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0]->id(), id);
    // Walking at 1.4 units per second for the frames it stood on the ground.
    EXPECT_GT(later[0]->position().x, -2.5f + 1.4f * 10.0f);
    // The run is 900 frames, 15 s at 60 frames per second, so walking from the start could at most
    // reach -2.5 + 21 = 18.5. The lower bound of 11.5 leaves up to 5 s for the fall before the
    // walk.
    EXPECT_LT(later[0]->position().x, -2.5f + 1.4f * 15.0f);
}

TEST(MainMenu, MenuCharacterStandsStillAtTimeScaleZero) {
    RecordingStore store;
    MenuWorld world(store);
    engine::HeadlessSession& s = world.start("Main");
    // Set before the first frame runs, so the character is created with time already stopped and
    // must still be at its starting height after 60 frames.
    s.engine().setTimeScale(0.0f);
    world.run(60);
    const auto heroes = world.scene().findAllWithTag("Main");
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_FLOAT_EQ(heroes[0]->position().y, 10.0f);
    EXPECT_FLOAT_EQ(heroes[0]->position().x, -2.5f);
}

}  // namespace
