// The level select on the real "Levels" scene: which level buttons show, where each leads, the notice frame
// while no lives are left, and the ways back to the main menu.

#include <gtest/gtest.h>

#include "Fixture.h"
#include "MenuWorld.h"
#include "game/LevelCount.h"
#include "menus/LevelButtons.h"
#include "menus/Ramka.h"

using testing_support::MenuWorld;
using testing_support::RecordingStore;

namespace {

using menus::levelButtonName;

// The object names of the old layout's level buttons (levels 1 to 39), level 1 first, written out.
const std::vector<std::string>& namedButtons() {
    // The list is built by the lambda on the first call and kept in a static, so later calls
    // return a reference to the same strings without building them again.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (int i = 1; i <= 9; ++i) n.push_back("B_level_" + std::to_string(i));
        // The six ranges hold 9, 8, 7, 6, 5 and 4 names, 39 in all. The number in a name is
        // therefore not the level: level 10 is "B_level_11", level 18 is "B_level_111" and level
        // 25 is "B_level_1111".
        for (int i = 11; i <= 18; ++i) n.push_back("B_level_" + std::to_string(i));
        for (int i = 111; i <= 117; ++i) n.push_back("B_level_" + std::to_string(i));
        for (int i = 1111; i <= 1116; ++i) n.push_back("B_level_" + std::to_string(i));
        for (int i = 11111; i <= 11115; ++i) n.push_back("B_level_" + std::to_string(i));
        for (int i = 111111; i <= 111114; ++i) n.push_back("B_level_" + std::to_string(i));
        return n;
    }();
    return names;
}

TEST(LevelSelect, ButtonNamesKeepTheOldLayoutAndLaterOnesSayTheirLevel) {
    // This has to stop the test on failure, because the loop below indexes the list with level - 1
    // and would read past its end if the constant were larger than the list.
    ASSERT_EQ(namedButtons().size(), static_cast<std::size_t>(menus::kLastNamedButtonLevel));
    for (int level = 1; level <= menus::kLastNamedButtonLevel; ++level)
        EXPECT_EQ(levelButtonName(level), namedButtons()[static_cast<std::size_t>(level - 1)]) << level;
    // Level 40 is the first one past the written-out names, so it pins the place where the naming
    // switches over to the plain level number.
    EXPECT_EQ(levelButtonName(40), "B_level_40");
    EXPECT_EQ(levelButtonName(57), "B_level_57");
}

TEST(LevelSelect, EmptyStoreShowsOnlyLevelOneAndWritesItsDefaults) {
    RecordingStore store;
    MenuWorld world(store);
    world.start("Levels");
    world.run(1);
    // The controller's four, then the lives display's coin default (it starts after the controller).
    EXPECT_EQ(store.writes, (std::vector<std::string>{"Schet_Live=5", "Song=1", "MaxLevel=1", "Vibro=1", "Schet=0"}));
    EXPECT_TRUE(world.shown("B_level_1"));
    // Every other level is checked, not just level 2, so a button left active in the scene is
    // caught wherever it sits.
    for (int level = 2; level <= game::kLevelCount; ++level)
        EXPECT_FALSE(world.shown(levelButtonName(level))) << levelButtonName(level);
    EXPECT_FALSE(world.shown("Ramka"));
}

TEST(LevelSelect, ShowsTheButtonsUpToTheHighestLevelReached) {
    // The values cover the lowest level, both sides of the first change in the naming (9 and 10),
    // one in the middle, the last level, and one past it, for which there is no button and all the
    // others must still show.
    for (int maxLevel : {1, 9, 10, 20, game::kLevelCount, game::kLevelCount + 1}) {
        RecordingStore store;
        store.set("MaxLevel", maxLevel);
        MenuWorld world(store);
        world.start("Levels");
        world.run(1);
        // Both directions are checked: at MaxLevel 10, levels 1 to 10 must be shown and 11 onwards
        // must not.
        for (int level = 1; level <= game::kLevelCount; ++level)
            EXPECT_EQ(world.shown(levelButtonName(level)), level <= maxLevel)
                << "MaxLevel " << maxLevel << ", level " << level;
    }
}

TEST(LevelSelect, EachButtonOpensItsLevelsLoadingSceneWithFeedback) {
    for (int level = 1; level <= game::kLevelCount; ++level) {
        // A new store and world for each level keep the load list and the feedback counts at zero
        // before the tap, so the exact values below belong to this button alone.
        RecordingStore store;
        // A hidden button cannot be touched, so the stored level is put high enough for all of
        // them to show.
        store.set("MaxLevel", game::kLevelCount + 1);
        MenuWorld world(store);
        world.start("Levels");
        world.run(1);
        world.tapAndRun(levelButtonName(level));
        EXPECT_EQ(world.loads(), std::vector<std::string>{"Load_" + std::to_string(level)}) << levelButtonName(level);
        EXPECT_EQ(world.clips(), 1u);
        EXPECT_EQ(world.vibrations(), 1u);
    }
}

TEST(LevelSelect, LockedButtonCannotBeTouched) {
    RecordingStore store;
    store.set("MaxLevel", 20);
    MenuWorld world(store);
    world.start("Levels");
    world.run(1);
    world.tapAndRun("B_level_114");  // level 21
    // The extra frame gives a load that was only delayed the chance to appear before the list is
    // checked for being empty.
    world.run(1);
    EXPECT_TRUE(world.loads().empty());
    EXPECT_EQ(world.clips(), 0u);
    // The highest level still open is tapped in the same world. It shows that taps do reach the
    // buttons here, so the empty list above comes from the lock and not from a tap that went
    // nowhere.
    world.tapAndRun("B_level_113");  // level 20
    EXPECT_EQ(world.loads(), std::vector<std::string>{"Load_20"});
}

TEST(LevelSelect, FeedbackFollowsTheStoredSwitches) {
    RecordingStore store;
    // The two switches are given different values, so reading one in place of the other would fail
    // the test. With both equal such a mix-up would pass unnoticed.
    store.set("Song", 0);
    store.set("Vibro", 1);
    MenuWorld world(store);
    world.start("Levels");
    world.run(1);
    world.tapAndRun("B_level_1");
    EXPECT_EQ(world.clips(), 0u);
    EXPECT_EQ(world.vibrations(), 1u);
}

TEST(LevelSelect, WithoutLivesATouchShowsTheNoticeInsteadOfALevel) {
    // A negative count must act as zero does; a check for exactly zero would let -3 through to the
    // level.
    for (int lives : {0, -3}) {
        RecordingStore store;
        store.set("Schet_Live", lives);
        MenuWorld world(store);
        world.start("Levels");
        world.run(1);
        world.tapAndRun("B_level_1");
        EXPECT_TRUE(world.shown("Ramka")) << lives;
        // The load list is read one frame after the notice appears, so a level opened behind the
        // notice would be caught too.
        world.run(1);
        EXPECT_TRUE(world.loads().empty()) << lives;
        EXPECT_EQ(world.clips(), 1u);
        EXPECT_EQ(world.vibrations(), 1u);
    }
}

// Exit's own feedback, then the touch's second one: the plain feedback with lives, the notice's without.
TEST(LevelSelect, ButExitLeavesWithDoubleFeedbackWithOrWithoutLives) {
    // Having lives or not must change neither the destination nor the number of clips and
    // vibrations, which is why both passes share the same expectations.
    for (int lives : {5, 0}) {
        RecordingStore store;
        store.set("Schet_Live", lives);
        MenuWorld world(store);
        world.start("Levels");
        world.run(1);
        world.tapAndRun("But_Exit");
        // Although the touch gives its feedback twice, the list must hold exactly one load.
        EXPECT_EQ(world.loads(), std::vector<std::string>{"Main"}) << lives;
        EXPECT_EQ(world.clips(), 2u) << lives;
        EXPECT_EQ(world.vibrations(), 2u) << lives;
    }
}

/// Notes, in each frame step, whether the object "Ramka" is shown (it runs after the controller).
class NoticeWitness : public engine::Behaviour {
public:
    // The engine creates the behaviour through the registry and it goes away with its scene, so
    // the frames are kept in a static list that the test can still read once "Main" is loaded.
    // Each test that uses the list must clear it first.
    static std::vector<int>& shownInFrames() {
        static std::vector<int> frames;
        return frames;
    }
    void update() override {
        // The lookup has to include inactive objects, as the notice starts hidden; its own active
        // flag then tells whether it is shown.
        engine::GameObject* notice = scene().findIncludingInactive("Ramka");
        if (notice && notice->activeSelf()) shownInFrames().push_back(engine().frame());
    }
};

TEST(LevelSelect, ButExitWithoutLivesShowsTheNoticeInTheFrameItLeaves) {
    NoticeWitness::shownInFrames().clear();
    testing_support::Fixture fx;
    fx.registry.add<NoticeWitness>("NoticeWitness");
    // An empty "Main" is enough: it only gives the exit button a scene to lead to.
    fx.scene(R"({"name": "Main", "objects": []})");
    // The small scene stands in for the shipped one so that a witness can be added. Its place
    // after "Control_menu" matters: placed earlier, it would look before the controller has
    // reacted to the touch in that frame.
    fx.scene(R"({"name": "Levels", "objects": [
        {"name": "Ramka", "active": false, "behaviours": [{"class": "Ramka"}]},
        {"name": "Control_menu", "audio_source": true,
         "behaviours": [{"class": "Control_menu", "fields": {"IsSong": 1, "But": "But", "Ramka": "Ramka"}}]},
        {"name": "Witness", "behaviours": [{"class": "NoticeWitness"}]},
        {"name": "But_Exit", "position": [-2, 4], "collider": {"size": [1, 1], "ui": true}}]})");
    fx.store.set("Schet_Live", 0);
    engine::HeadlessSession& s = fx.start("Levels");
    fx.run(1);
    s.tap("But_Exit");
    fx.run(1);
    // Frame 1 passes with the notice hidden, and the tap is handled in frame 2. One entry means
    // the notice was shown in that very frame and that the witness saw no other, since the scene
    // has changed by then.
    EXPECT_EQ(NoticeWitness::shownInFrames(), std::vector<int>{2});
    EXPECT_EQ(s.scene().name(), "Main");
}

TEST(LevelSelect, BackKeyReturnsToTheMainMenuOnAnyPlatform) {
    for (bool android : {false, true}) {
        RecordingStore store;
        MenuWorld world(store);
        // The platform flag is part of the session's configuration, so it has to be set before the
        // scene is started.
        engine::HeadlessConfig config;
        config.android = android;
        engine::HeadlessSession& s = world.start("Levels", config);
        world.run(1);
        s.back();
        world.run(1);
        EXPECT_EQ(world.loads(), std::vector<std::string>{"Main"}) << android;
        EXPECT_EQ(world.clips(), 1u);
    }
}

TEST(LevelSelect, NoticeStaysFor55FrameStepsAndIsNotRestartedWhileShown) {
    RecordingStore store;
    store.set("Schet_Live", 0);
    MenuWorld world(store);
    engine::HeadlessSession& s = world.start("Levels");
    world.run(1);
    world.tapAndRun("B_level_1");
    // The frame number is taken once the tap has been handled, and the 55 steps are counted from
    // there.
    const int shownAt = s.engine().frame();
    ASSERT_TRUE(world.shown("Ramka"));
    // The second tap comes well into the notice's time. If it restarted the count, the notice
    // would still be up at shownAt + 55 and the check on the end frame would fail.
    world.run(10);
    world.tapAndRun("B_level_1");  // again while shown
    while (world.shown("Ramka") && s.engine().frame() < shownAt + 200) world.run(1);
    // The loop above gives up after 200 frames, so a notice that never hides fails here instead of
    // hanging the test.
    EXPECT_EQ(s.engine().frame(), shownAt + 55);

    // Shown again once hidden: a full 55 again, counted by the frame's own timer.
    world.tapAndRun("B_level_1");
    const int again = s.engine().frame();
    // The first showing ran the timer down, so a full 55 here proves that it is set anew for each
    // showing and does not carry on from what was left.
    EXPECT_EQ(world.find("Ramka")->behaviour<menus::Ramka>()->timer_viev, 55);
    while (world.shown("Ramka") && s.engine().frame() < again + 200) world.run(1);
    EXPECT_EQ(s.engine().frame(), again + 55);
}

}  // namespace
