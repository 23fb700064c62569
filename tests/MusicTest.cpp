// The music on the real scenes: which track plays where, the sound switch, the pause panel, adverts and a
// suspended app, as the headless run records them; and a scene naming a track without a file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fixture.h"
#include "MenuWorld.h"
#include "engine/ContentError.h"

namespace {

class MusicTest : public ::testing::Test {
protected:
    engine::HeadlessSession& start(const std::string& scene) {
        session_ = &world_.start(scene);
        return *session_;
    }
    void run(int frames) { world_.run(frames); }
    void tap(const std::string& name) {
        ASSERT_TRUE(session_->tap(name)) << name << " in " << session_->scene().name();
        session_->runFrame();
    }
    int frame() { return session_->engine().frame(); }
    /// The recorded music events as "<frame> <event> <track>", from the `from`-th on.
    std::vector<std::string> events(size_t from = 0) {
        std::vector<std::string> out;
        const auto& music = session_->log().music;
        for (size_t i = from; i < music.size(); ++i)
            out.push_back(std::to_string(music[i].frame) + " " + music[i].event + " " + music[i].track);
        return out;
    }
    std::string at(const std::string& what) { return std::to_string(frame()) + " " + what; }
    size_t seen() { return session_->log().music.size(); }

    testing_support::RecordingStore store_;
    testing_support::MenuWorld world_{store_};
    engine::HeadlessSession* session_ = nullptr;
};

// Each scene's track, walking the game: the menus share one without a restart, a loading screen keeps
// what plays, each run of levels has its own track and levels of one run do not restart it.
TEST_F(MusicTest, EachSceneStartsItsTrackOnlyWhenItDiffersFromTheOnePlaying) {
    struct Step {
        std::string scene;
        std::string playing;
        bool starts;
    };
    const std::vector<Step> walk = {
        {"Levels", "menus", false},   {"Shop", "menus", false},     {"Main", "menus", false},
        {"Load_1", "menus", false},   {"Level_1", "meadow", true},  {"Load_2", "meadow", false},
        {"Level_9", "meadow", false}, {"Level_10", "forest", true}, {"Level_17", "forest", false},
        {"Level_18", "night", true},  {"Level_35", "night", false}, {"Level_36", "snow", true},
        {"Level_39", "snow", false},  {"Levels", "menus", true},
    };
    start("Main");
    EXPECT_EQ(events(), (std::vector<std::string>{"0 start menus"}));
    for (const Step& step : walk) {
        const size_t before = seen();
        session_->engine().loadScene(step.scene);
        run(1);
        EXPECT_EQ(session_->scene().name(), step.scene);
        EXPECT_EQ(session_->engine().music().playing(), step.playing) << step.scene;
        const std::vector<std::string> expected =
            step.starts ? std::vector<std::string>{at("start " + step.playing)} : std::vector<std::string>{};
        EXPECT_EQ(events(before), expected) << step.scene;
    }
}

TEST_F(MusicTest, TheMenusButtonsKeepTheTrackGoing) {
    start("Main");
    run(5);
    tap("But_Shop");
    run(5);
    tap("But_Exit");
    run(5);
    EXPECT_EQ(session_->scene().name(), "Main");
    EXPECT_EQ(events(), (std::vector<std::string>{"0 start menus"}));
}

TEST_F(MusicTest, TheSoundSwitchStopsTheMusicAtOnceAndStartsItAgain) {
    start("Main");
    run(5);
    tap("But_Song");
    const std::string off = at("stop menus");
    run(30);
    EXPECT_EQ(session_->engine().music().playing(), "");
    tap("But_Song_no");
    EXPECT_EQ(events(), (std::vector<std::string>{"0 start menus", off, at("start menus")}));

    tap("But_Song");  // off in the menu: the level after it stays silent too
    const std::string offAgain = at("stop menus");
    session_->engine().loadScene("Level_3");
    run(60);
    EXPECT_EQ(session_->engine().music().playing(), "");
    EXPECT_EQ(events().back(), offAgain);
}

// The pause panel holds the track; switched off and on behind the panel, the track waits for the panel to
// close and then starts.
TEST_F(MusicTest, ThePausePanelHoldsTheTrackUntilItCloses) {
    start("Level_12");
    run(30);
    tap("But_Pause");
    run(1);  // the panel shows from the frame step after the tap
    const std::string paused = at("pause forest");
    EXPECT_TRUE(session_->engine().music().paused());
    run(30);
    tap("But_Play");
    run(1);
    const std::string resumed = at("resume forest");
    EXPECT_EQ(events(), (std::vector<std::string>{"0 start forest", paused, resumed}));

    const size_t before = seen();
    tap("But_Pause");
    run(1);
    const std::string pausedAgain = at("pause forest");
    tap("But_Song");
    const std::string off = at("stop forest");
    tap("But_Song_no");
    run(20);
    EXPECT_EQ(session_->engine().music().playing(), "") << "no track starts behind the panel";
    tap("But_Play");
    run(1);
    EXPECT_EQ(events(before), (std::vector<std::string>{pausedAgain, off, at("start forest")}));
}

// The shop's advert covers the screen from the frame it is shown until its result arrives.
TEST_F(MusicTest, AnAdvertHoldsTheTrackWhileItShows) {
    start("Shop");
    run(10);
    tap("But_ADS");
    ASSERT_EQ(session_->log().adverts.size(), 1u);
    const std::string paused = at("pause menus");
    run(1);
    EXPECT_EQ(events(), (std::vector<std::string>{"0 start menus", paused, at("resume menus")}));
}

// Hidden or in the background: the track holds at once and goes on when the app is back; in a level the
// lifecycle leaves the pause panel up, so the track waits for the player.
TEST_F(MusicTest, ASuspendedAppHoldsTheTrack) {
    start("Levels");
    run(10);
    session_->engine().setSuspended(true);
    EXPECT_TRUE(session_->engine().music().paused()) << "before the next frame";
    run(30);
    session_->engine().setSuspended(false);
    EXPECT_FALSE(session_->engine().music().paused());
    EXPECT_EQ(events(), (std::vector<std::string>{"0 start menus", "10 pause menus", "40 resume menus"}));

    start("Level_20");
    run(30);
    session_->engine().setSuspended(true);
    run(30);
    session_->engine().setSuspended(false);
    run(30);
    EXPECT_TRUE(session_->engine().music().paused()) << "the level waits on its pause panel";
    tap("But_Play");
    run(1);
    EXPECT_FALSE(session_->engine().music().paused());
    EXPECT_EQ(events(), (std::vector<std::string>{"0 start night", "30 pause night", at("resume night")}));
}

TEST(MusicContent, ASceneNamingATrackWithoutAFileStopsLoadingNamingTheFile) {
    testing_support::Fixture fx;
    try {
        fx.scene(R"({"name": "Quiet", "music": "nowhere", "objects": []})");
        FAIL() << "a missing track loaded";
    } catch (const engine::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("field \"music\": no track file music/nowhere.ogg"), std::string::npos)
            << e.what();
    }
}

}  // namespace
