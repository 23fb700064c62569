// Level exits: shut while an enemy lives, 13 frame steps of opening once none is left, then open; the
// player's character walking in leads on in the 21st frame step after the touch, raising "MaxLevel" only
// upwards, by each exit class's own next-scene table.

#include <gtest/gtest.h>

#include "Fixture.h"
#include "Probe.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "game/LevelCount.h"
#include "levels/ExitTables.h"

using testing_support::Fixture;
using testing_support::Probe;

namespace {

const char* const kTemplates = R"({"templates": [
  {"name": "Enemy", "tag": "Vrag", "collider": {"size": [0.3, 0.36]}, "body": {"type": "dynamic", "gravity_scale": 0}}
]})";

/// A level root of level `level` (its builder has no templates, so it builds nothing), an exit of class
/// `exitClass` at the origin, one enemy far away, and the character, off to the side and not falling.
std::string level(const std::string& exitClass, int level) {
    return R"({"name": "Level", "objects": [
      {"name": "Root", "tag": "POL", "position": [0, -4], "collider": {"size": [0.4, 0.4]},
       "behaviours": [{"class": "GenLevel", "fields": {"nember_level": )" +
           std::to_string(level) + R"(}}]},
      {"name": "Exit", "animator": {}, "collider": {"size": [0.3, 0.6], "trigger": true}, "body": {"type": "static"},
       "behaviours": [{"class": ")" +
           exitClass + R"("}]},
      {"name": "Enemy", "template": "Enemy", "position": [-2, 2]},
      {"name": "Character", "tag": "Character", "position": [2, 0], "collider": {"size": [0.28, 0.34]},
       "body": {"type": "dynamic", "gravity_scale": 0},
       "behaviours": [{"class": "Character"}, {"class": "Probe"}]}
    ]})";
}

class ExitWorld {
public:
    ExitWorld(const std::string& exitClass, int levelNumber) {
        Probe::log().clear();
        fx.registry.add<Probe>("Probe");
        fx.templates(kTemplates);
        fx.scene(level(exitClass, levelNumber));
        fx.scene(R"({"name": "Levels"})");
        fx.scene(R"({"name": "Load_{n}", "instances": {"from": 2, "to": 40}})");
    }
    engine::HeadlessSession& start() { return fx.start("Level"); }
    int state() { return fx.find("Exit")->animator()->getInteger("State"); }
    int frame() { return fx.session->engine().frame(); }
    void killEnemy() { fx.current().destroy(*fx.find("Enemy")); }
    void moveCharacter(float x) { fx.find("Character")->setPosition({x, 0.0f, 0.0f}); }
    /// Runs until the character's trigger contact with the exit begins; its frame, or 0.
    int walkIn(int maxFrames = 20) {
        moveCharacter(0.0f);
        for (int i = 0; i < maxFrames; ++i) {
            fx.run(1);
            if (Probe::count(std::to_string(frame()) + ":Character:trigger Exit")) return frame();
        }
        return 0;
    }
    /// Runs frames until the exit shows state 2; the frames run.
    int runUntilOpen() {
        int n = 0;
        while (state() != 2 && n < 100) {
            fx.run(1);
            ++n;
        }
        return n;
    }
    std::vector<engine::SceneLoad> loads() {
        std::vector<engine::SceneLoad> out;
        for (const auto& load : fx.session->engine().sceneLoads())
            if (load.frame > 0) out.push_back(load);
        return out;
    }

    Fixture fx;
};

TEST(Exit, OpensThirteenFrameStepsAfterTheLastEnemyIsGone) {
    ExitWorld w("Exit", 1);
    w.start();
    w.fx.run(10);
    EXPECT_EQ(w.state(), 0);
    w.killEnemy();
    w.fx.run(1);
    const int first = w.frame();
    EXPECT_EQ(w.state(), 1);
    for (int i = 1; i < 13; ++i) {
        w.fx.run(1);
        EXPECT_EQ(w.state(), 1) << "frame step " << w.frame() - first + 1 << " of the opening";
    }
    w.fx.run(1);
    EXPECT_EQ(w.state(), 2);  // the 14th frame step
    // An enemy that appears now does not shut it again.
    w.fx.current().instantiate(*w.fx.content.findTemplate("Enemy"), {1.0f, 1.0f, 0.0f}, 0.0f);
    w.fx.run(5);
    EXPECT_EQ(w.state(), 2);
}

TEST(Exit, StaysShutWhateverThePlayerDoesWhileAnEnemyLives) {
    ExitWorld w("Exit", 1);
    w.start();
    w.fx.run(2);
    ASSERT_GT(w.walkIn(), 0);
    w.fx.run(60);
    EXPECT_EQ(w.state(), 0);
    EXPECT_TRUE(w.loads().empty());
}

TEST(Exit, LeadsOnInTheTwentyFirstFrameStepAfterTheTouch) {
    ExitWorld w("Exit", 1);
    w.start();
    w.fx.run(2);
    w.killEnemy();
    w.runUntilOpen();
    const int touched = w.walkIn();
    ASSERT_GT(touched, 0);
    for (int i = 0; i < 19; ++i) w.fx.run(1);
    EXPECT_TRUE(w.loads().empty()) << "left at frame " << w.loads()[0].frame;
    EXPECT_FALSE(w.fx.store.has("MaxLevel"));
    w.fx.run(1);
    ASSERT_EQ(w.loads().size(), 1u);
    EXPECT_EQ(w.loads()[0].frame, touched + 20);  // the touch frame's own step counts as the first
    EXPECT_EQ(w.loads()[0].scene, "Load_2");
    EXPECT_EQ(w.fx.store.get("MaxLevel"), 2);
}

TEST(Exit, ATouchBeforeItIsOpenIsNotRemembered) {
    ExitWorld w("Exit_3", 8);
    w.start();
    w.fx.run(2);
    w.killEnemy();
    w.fx.run(1);
    ASSERT_EQ(w.state(), 1);
    ASSERT_GT(w.walkIn(), 0);  // during the opening
    w.runUntilOpen();
    w.fx.run(40);  // standing inside the open exit does nothing
    EXPECT_TRUE(w.loads().empty());
    w.moveCharacter(2.0f);
    w.fx.run(5);
    const int touched = w.walkIn();  // a new contact
    ASSERT_GT(touched, 0);
    w.fx.run(25);
    ASSERT_FALSE(w.loads().empty());
    EXPECT_EQ(w.loads()[0].frame, touched + 20);
    EXPECT_EQ(w.loads()[0].scene, "Load_9");
}

TEST(Exit, AnythingButThePlayersCharacterEnteringTheOpenExitDoesNothing) {
    ExitWorld w("Exit", 2);
    w.start();
    w.fx.run(2);
    w.killEnemy();
    w.runUntilOpen();
    w.fx.current().instantiate(*w.fx.content.findTemplate("Enemy"), {0.0f, 0.0f, 0.0f}, 0.0f);
    w.fx.run(60);
    EXPECT_TRUE(w.loads().empty());
    EXPECT_FALSE(w.fx.store.has("MaxLevel"));
}

TEST(Exit, MaxLevelIsOnlyRaised) {
    struct Case {
        int level;
        int stored;  ///< -1: no key
        int after;
    };
    for (const Case c : {Case{1, -1, 2}, Case{5, 9, 9}, Case{9, 9, 10}, Case{3, 3, 4}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", stored " + std::to_string(c.stored));
        ExitWorld w(c.level <= 3 ? "Exit" : c.level <= 6 ? "Exit_2" : "Exit_3", c.level);
        if (c.stored >= 0) w.fx.store.set("MaxLevel", c.stored);
        w.start();
        w.fx.run(2);
        w.killEnemy();
        w.runUntilOpen();
        ASSERT_GT(w.walkIn(), 0);
        w.fx.run(25);
        EXPECT_EQ(w.fx.store.get("MaxLevel"), c.after);
        ASSERT_EQ(w.loads().size(), 1u);
        EXPECT_EQ(w.loads()[0].scene, "Load_" + std::to_string(c.level + 1));
    }
}

constexpr int kLast = game::kLevelCount;

struct TableCase {
    const char* exitClass;
    int level;
    std::string leadsTo;  ///< "": no entry, nothing is loaded
};

/// Names the case in test listings.
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.exitClass << " level " << c.level; }

class ExitTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(ExitTable, LeadsWhereItsClassSays) {
    const TableCase& c = GetParam();
    ExitWorld w(c.exitClass, c.level);
    w.fx.store.set("MaxLevel", 1);
    w.start();
    w.fx.run(2);
    w.killEnemy();
    w.runUntilOpen();
    ASSERT_GT(w.walkIn(), 0);
    w.fx.run(30);
    const auto loads = w.loads();
    if (!c.leadsTo.empty()) {
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_EQ(loads[0].scene, c.leadsTo);
    } else {
        EXPECT_TRUE(loads.empty());
        EXPECT_EQ(w.fx.current().name(), "Level");
    }
    // Raised as usual, with or without a scene to go to.
    EXPECT_EQ(w.fx.store.get("MaxLevel"), std::max(1, c.level + 1));
}

// The table that tools read off an exit object (the solver judges clears by it) is the one the exit plays by.
TEST_P(ExitTable, ItsTableReadOffTheObjectSaysTheSame) {
    const TableCase& c = GetParam();
    ExitWorld w(c.exitClass, c.level);
    w.start();
    const levels::NextScenes* table = levels::nextScenesOf(*w.fx.find("Exit"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->after(c.level), c.leadsTo);
    EXPECT_EQ(levels::nextScenesOf(*w.fx.find("Character")), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Classes, ExitTable,
                         ::testing::Values(TableCase{"Exit", 1, "Load_2"}, TableCase{"Exit", 3, "Load_4"},
                                           TableCase{"Exit", 17, "Load_18"}, TableCase{"Exit", 18, "Levels"},
                                           TableCase{"Exit", 19, ""}, TableCase{"Exit", 0, ""},
                                           TableCase{"Exit_2", 6, "Load_7"}, TableCase{"Exit_2", 18, "Levels"},
                                           TableCase{"Exit_3", 9, "Load_10"}, TableCase{"Exit_4", 14, "Load_15"},
                                           TableCase{"Exit_5", 17, "Load_18"}, TableCase{"Exit_5", 18, "Levels"},
                                           TableCase{"Exit_6", 22, "Load_23"}, TableCase{"Exit_6", 23, "Load_24"},
                                           TableCase{"Exit_6", 24, "Levels"}, TableCase{"Exit_6", 25, ""},
                                           TableCase{"Exit_7", 30, "Load_31"}, TableCase{"Exit_7", 31, ""},
                                           TableCase{"Exit_8", 34, "Load_35"}, TableCase{"Exit_8", 35, "Levels"},
                                           TableCase{"Exit_8", 36, ""}, TableCase{"Exit_9", 36, "Load_37"},
                                           // The last level's exit follows the level count.
                                           TableCase{"Exit_9", kLast - 1, "Load_" + std::to_string(kLast)},
                                           TableCase{"Exit_9", kLast, "Levels"}, TableCase{"Exit_9", kLast + 1, ""}),
                         [](const ::testing::TestParamInfo<TableCase>& info) {
                             return std::string(info.param.exitClass) + "_level_" + std::to_string(info.param.level);
                         });

}  // namespace
