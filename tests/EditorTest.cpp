// The editor scene as a player uses it: a scripted session of taps and drags paints a map whose code is the
// one expected; a painted map is played in its look's level scene and every way out of it comes back to the
// editor with the map as it was; the cells of a broken map are framed where it breaks a rule, and the
// status lines say which rule.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ShippedContent.h"
#include "app/InputScript.h"
#include "app/ScriptPlayer.h"
#include "editor/EditorLayout.h"
#include "editor/EditorSession.h"
#include "engine/GameObject.h"
#include "engine/HeadlessSession.h"
#include "engine/MemorySettingsStore.h"
#include "engine/Scene.h"
#include "levels/ClearCheck.h"
#include "levels/MapCode.h"
#include "solver/SlicedCheck.h"

namespace {

using editor::Cell;
using editor::EditorSession;

class Editor : public ShippedContent {
protected:
    void SetUp() override {
        EditorSession::shared().open(levels::MapDesign{{}, 0, "MY LEVEL"});
        EditorSession::shared().setBrush("Top");
    }

    // Plays `script` (input-script lines, the frames counted from the editor's first) in the editor, then
    // `more` frames.
    void run(const std::string& script, int frames) {
        session_ = std::make_unique<engine::HeadlessSession>(*content_, *registry_, store_, engine::HeadlessConfig{});
        session_->start("Editor");
        const std::vector<app::InputLine> lines = app::parseInputScript(script, "editor session");
        app::ScriptPlayer player(1);
        std::size_t next = 0;
        for (int frame = 1; frame <= frames; ++frame) {
            while (next < lines.size() && lines[next].frame == frame)
                player.play(session_->engine(), lines[next++], frame);
            session_->runFrame();
        }
    }

    std::string scene() { return session_->scene().name(); }
    bool shown(const std::string& name) {
        engine::GameObject* object = session_->scene().findIncludingInactive(name);
        return object && object->activeSelf();
    }

    // The cells the grid frames.
    std::set<std::pair<int, int>> marked() {
        std::set<std::pair<int, int>> cells;
        for (const auto& object : session_->scene().objects())
            if (object->alive() && object->name() == "Ed_Mark")
                if (auto cell = editor::cellAt(object->position().xy())) cells.insert({cell->row, cell->column});
        return cells;
    }

    // The status lines read as one text.
    std::string status() {
        std::string lines;
        for (int i = 1; i <= 3; ++i)
            if (engine::GameObject* line = session_->scene().find("Ed_Status_" + std::to_string(i));
                line && line->text()->text() != " ")
                lines += (lines.empty() ? "" : " ") + line->text()->text();
        return lines;
    }

    engine::MemorySettingsStore store_;
    std::unique_ptr<engine::HeadlessSession> session_;
};

std::string at(Cell cell) {
    const engine::Vec2 p = editor::cellCentre(cell);
    std::ostringstream out;
    out << p.x << " " << p.y;
    return out.str();
}

TEST_F(Editor, AScriptedSessionOfTapsAndDragsPaintsTheMapItMeans) {
    std::string script =
        // A floor dragged along the bottom row with the first brush, the platform's top.
        "2 press " + at({19, 0}) + "\n3 move " + at({19, 4}) + "\n4 move " + at({19, 11}) + "\n5 release\n" +
        // A walker on it, then the last level's exit, undone and made again.
        "7 tap Ed_Brush\n9 tap Ed_Tab_1\n11 tap Ed_Item_Vrag_g\n13 touch " + at({18, 5}) +
        "\n15 tap Ed_Brush\n17 tap Ed_Tab_2\n19 tap Ed_Item_Exit_9\n21 touch " + at({18, 10}) +
        "\n23 tap Ed_Undo\n25 tap Ed_Redo\n"
        // A stray tile erased, the forest's look, and a name typed on the letter board.
        "27 tap Ed_Brush\n29 tap Ed_Tab_0\n31 tap Ed_Item_Fill\n33 touch " +
        at({12, 3}) + "\n35 tap Ed_Erase\n37 touch " + at({12, 3}) +
        "\n39 tap Ed_More\n41 tap Ed_Look\n43 tap Ed_Rename\n";
    int frame = 45;
    for (int k = 0; k < 8; ++k, frame += 2) script += std::to_string(frame) + " tap Ed_Key_delete\n";
    for (const char* key : {"Ed_Key_H", "Ed_Key_I", "Ed_Key_L", "Ed_Key_L", "Ed_Key_done", "Ed_More_close"}) {
        script += std::to_string(frame) + " tap " + key + "\n";
        frame += 2;
    }
    run(script, frame + 2);

    levels::MapDesign expected{{}, 1, "HILL"};
    for (auto& v : expected.cells[19]) v = 3;
    expected.cells[18][5] = 8;
    expected.cells[18][10] = 58;
    const levels::MapDesign& made = EditorSession::shared().design();
    EXPECT_EQ(made.cells, expected.cells);
    EXPECT_EQ(made.style, expected.style);
    EXPECT_EQ(made.name, expected.name);
    EXPECT_EQ(levels::encodeMap(made), levels::encodeMap(expected));
    EXPECT_TRUE(marked().empty());
    EXPECT_EQ(status(), "NO PROBLEMS: READY TO PLAY");
}

// A bottom row of platform top with the exit on it, and the hero's start above: he lands and walks out.
levels::MapDesign walkOut() {
    levels::MapDesign design{{}, 0, "WALK OUT"};
    design.cells[19][8] = 50;
    return design;
}

// A walker on the floor where the hero lands: played from the editor's 18th frame (the clock that draws
// the walker then), it meets him and he dies.
levels::MapDesign deathOnLanding() {
    levels::MapDesign design{{}, 0, "NO LUCK"};
    design.cells[19][4] = 8;
    design.cells[19][11] = 50;
    return design;
}

TEST_F(Editor, APaintedMapIsPlayedAndEveryWayOutComesBackToTheEditor) {
    struct Case {
        const char* way;
        levels::MapDesign design;
        std::string script;
        int lives;
    } const cases[] = {
        {"the exit", walkOut(), "2 tap Ed_Play\n", 5},
        {"the pause panel's menu button", walkOut(), "2 tap Ed_Play\n20 tap But_Pause\n24 tap But_Menu\n", 5},
        {"the end of the player's life", deathOnLanding(), "18 tap Ed_Play\n", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        store_ = engine::MemorySettingsStore();
        EditorSession::shared().open(c.design);
        const int before = EditorSession::shared().revision();
        run(c.script, 400);
        EXPECT_EQ(scene(), "Editor");
        const auto& loads = session_->engine().sceneLoads();
        ASSERT_GE(loads.size(), 3u);
        EXPECT_EQ(loads[1].scene, "Level_1") << "the look of the meadow plays in the first level's scene";
        EXPECT_EQ(EditorSession::shared().design().cells, c.design.cells);
        EXPECT_EQ(EditorSession::shared().revision(), before) << "nothing changed the map on the way";
        EXPECT_EQ(store_.get("MaxLevel"), 0) << "a made map records no progress";
        EXPECT_EQ(store_.get("Schet_Live"), c.lives) << "played like any level, lives and all";
        int cells = 0;
        for (const auto& object : session_->scene().objects()) cells += object->alive() && object->name() == "Ed_Cell";
        EXPECT_EQ(cells, c.design.cells == walkOut().cells ? 1 : 2) << "the editor shows the map again";
    }
}

TEST_F(Editor, TheMainMenusButtonOpensTheEditorOnTheMapAsItWasLeft) {
    EditorSession::shared().open(walkOut());
    engine::HeadlessSession menu(*content_, *registry_, store_, {});
    menu.start("Main");
    menu.runFrame();
    ASSERT_TRUE(menu.tap("But_Editor"));
    for (int f = 0; f < 3; ++f) menu.runFrame();
    ASSERT_EQ(menu.scene().name(), "Editor");
    int cells = 0;
    for (const auto& object : menu.scene().objects()) cells += object->alive() && object->name() == "Ed_Cell";
    EXPECT_EQ(cells, 1) << "the exit of the map left in the editor";
}

TEST_F(Editor, ABuiltInMapOpensAsACopyToStartFrom) {
    for (int n : {1, 25, 40}) {
        SCOPED_TRACE(n);
        EditorSession::shared().open(walkOut());
        run("2 tap Ed_More\n4 tap Ed_Open\n6 tap Ed_Level_" + std::to_string(n) + "\n", 8);
        EXPECT_EQ(EditorSession::shared().design().cells, levels::builtInMap(n));
        EXPECT_EQ(EditorSession::shared().design().style, levels::styleOfLevel(n));
        EXPECT_FALSE(EditorSession::shared().canUndo()) << "a fresh start";
        EXPECT_FALSE(shown("Ed_Level_1")) << "the picker closes";
    }
    EXPECT_EQ(marked(), (std::set<std::pair<int, int>>{})) << "map 40 has no exit to frame";
    EXPECT_NE(status().find("exactly one exit, it has 0"), std::string::npos) << status();
}

// Back (Escape, Android's Back, the pad's B) closes what is open first, then goes to the main menu.
TEST_F(Editor, BackClosesTheOpenPanelFirstThenGoesToTheMainMenu) {
    struct Case {
        const char* label;
        std::string script;
        const char* scene;
        const char* closed;  ///< a button of the panel back closed
    } const cases[] = {
        {"nothing open", "3 back\n", "Main", "Ed_Palette_close"},
        {"the palette", "2 tap Ed_Brush\n4 back\n", "Editor", "Ed_Palette_close"},
        {"the menu", "2 tap Ed_More\n4 back\n", "Editor", "Ed_More_close"},
        {"the letter board", "2 tap Ed_More\n4 tap Ed_Rename\n6 tap Ed_Key_Q\n8 back\n", "Editor", "Ed_Keys_close"},
        {"the built-in maps", "2 tap Ed_More\n4 tap Ed_Open\n6 back\n", "Editor", "Ed_Levels_close"},
        {"the menu, then nothing open", "2 tap Ed_More\n4 back\n6 back\n", "Main", "Ed_More_close"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EditorSession::shared().open(walkOut());
        run(c.script, 12);
        EXPECT_EQ(scene(), c.scene);
        if (scene() != "Editor") continue;
        EXPECT_FALSE(shown(c.closed));
        EXPECT_FALSE(shown("Ed_More_close")) << "no panel is left open";
        EXPECT_EQ(EditorSession::shared().design().name, walkOut().name) << "a name not done is not taken";
        EXPECT_EQ(EditorSession::shared().design().cells, walkOut().cells);
    }
}

TEST_F(Editor, AMapThatBreaksARuleIsNotPlayed) {
    levels::MapDesign broken = walkOut();
    broken.cells[0][0] = 3;
    EditorSession::shared().open(broken);
    run("2 tap Ed_Play\n", 10);
    EXPECT_EQ(scene(), "Editor");
    EXPECT_NE(status().find("MEND THE FRAMED CELLS FIRST"), std::string::npos) << status();
}

// A floor of platform top along the bottom row and the exit on it: a map that keeps every rule, which
// each case then breaks.
levels::MapDesign keeper() {
    levels::MapDesign design{{}, 0, "KEEPER"};
    for (auto& v : design.cells[19]) v = 3;
    design.cells[18][10] = 50;
    return design;
}

TEST_F(Editor, TheCellsThatBreakARuleAreFramedAndTheStatusSaysWhy) {
    struct Case {
        const char* what;
        std::vector<std::pair<Cell, int>> paint;
        std::set<std::pair<int, int>> framed;
        const char* says;
    } const cases[] = {
        {"a tile in the top row", {{{0, 4}, 3}}, {{0, 4}}, "top row must be empty"},
        {"an enemy on a fill tile open above",
         {{{17, 2}, 6}, {{17, 4}, 6}, {{18, 3}, 6}, {{17, 3}, 7}},
         {{17, 3}},
         "needs a tile or an object on all four sides"},
        {"an enemy in the open beside a fill tile",
         {{{18, 4}, 6}, {{18, 5}, 8}},
         {{18, 5}},
         "hole beside filled space"},
        {"spikes with nothing above",
         {{{17, 6}, 6}, {{17, 8}, 6}, {{18, 7}, 6}, {{17, 7}, 87}, {{16, 7}, 6}},
         {{17, 7}},
         "spikes hang under a solid tile"},
        {"no exit", {{{18, 10}, 0}}, {}, "exactly one exit, it has 0"},
        {"a value that is no cell code", {{{10, 10}, 30}}, {{10, 10}}, "no cell code"},
        {"a tile where the meadow starts the hero", {{{11, 4}, 3}}, {{11, 4}}, "the hero starts here"},
        {"a tile over his head", {{{10, 4}, 3}}, {}, "no problems"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        levels::MapDesign design = keeper();
        for (const auto& [cell, code] : c.paint)
            design.cells[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)] =
                static_cast<float>(code);
        EditorSession::shared().open(design);
        run("", 2);
        EXPECT_EQ(marked(), c.framed);
        std::string text = status();
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return std::tolower(ch); });
        EXPECT_NE(text.find(c.says), std::string::npos) << status();
    }
    // Two exits: the map as a whole breaks the rule, and both exits carry the frame.
    levels::MapDesign two = keeper();
    two.cells[18][1] = 51;
    EditorSession::shared().open(two);
    run("", 2);
    EXPECT_EQ(marked(), (std::set<std::pair<int, int>>{{18, 1}, {18, 10}}));
}

}  // namespace

namespace {

// A held finger in an input script: pressed, moved and let go, one phase a frame as a player's finger.
TEST_F(Editor, AnInputScriptHoldsAFingerDownDragsItAndLetsItGo) {
    EXPECT_THROW(app::parseInputScript("3 move 1\n", "in.txt"), std::runtime_error);
    EXPECT_THROW(app::parseInputScript("3 release now\n", "in.txt"), std::runtime_error);
    const std::vector<app::InputLine> lines =
        app::parseInputScript("1 press 0 0\n2 move 1 0.5\n3 move 2 0.5\n4 release\n", "in.txt");
    ASSERT_EQ(lines.size(), 4u);
    run("", 1);
    app::ScriptPlayer player(1);
    std::vector<std::pair<engine::TouchPhase, float>> seen;
    for (const app::InputLine& line : lines) {
        player.play(session_->engine(), line, line.frame);
        session_->runFrame();
        const engine::Input& input = session_->engine().input();
        ASSERT_EQ(input.touchCount(), 1);
        seen.push_back({input.touch(0).phase, session_->scene().camera().screenToWorld(input.touch(0).position).x});
    }
    const std::vector<std::pair<engine::TouchPhase, float>> expected = {{engine::TouchPhase::Began, 0.0f},
                                                                        {engine::TouchPhase::Moved, 1.0f},
                                                                        {engine::TouchPhase::Moved, 2.0f},
                                                                        {engine::TouchPhase::Ended, 2.0f}};
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].first, expected[i].first) << "frame " << i + 1;
        EXPECT_NEAR(seen[i].second, expected[i].second, 0.01f) << "frame " << i + 1;
    }
}

}  // namespace

namespace {

// A clear check that answers as a test tells it: searching for `searching` polls, then `answer`.
struct Scripted {
    int searching = 3;
    levels::CheckReport answer;
    std::vector<levels::MapDesign> checked;
    bool cancelled = false;
};
Scripted* scripted = nullptr;

class ScriptedCheck : public levels::ClearCheck {
public:
    void start(const levels::MapDesign& design, double budgetSeconds) override {
        scripted->checked.push_back(design);
        polls_ = 0;
        budget_ = budgetSeconds;
    }
    levels::CheckReport poll(double) override {
        levels::CheckReport report;
        report.budgetSeconds = budget_;
        report.seconds = polls_;
        report.attempts = 10 * polls_;
        if (scripted->cancelled) report.stage = levels::CheckStage::Cancelled;
        else if (polls_ >= scripted->searching) report = scripted->answer;
        ++polls_;
        return report;
    }
    void cancel() override { scripted->cancelled = true; }

private:
    int polls_ = 0;
    double budget_ = 0.0;
};

std::unique_ptr<levels::ClearCheck> makeScripted(const engine::Content&, const engine::BehaviourRegistry&) {
    return std::make_unique<ScriptedCheck>();
}

class EditorCheck : public Editor {
protected:
    void SetUp() override {
        Editor::SetUp();
        scripted = &scripted_;
        levels::installClearCheck(&makeScripted);
    }
    void TearDown() override {
        levels::installClearCheck(nullptr);
        scripted = nullptr;
    }
    Scripted scripted_;
};

// A committed clear: its taps, its clock start and the frame it says it leaves the level in.
struct Clear {
    std::string taps;
    std::int64_t clockMs = 0;
    int leave = 0;
};
Clear committedClear(const std::string& name) {
    std::ifstream file(std::string(HOPSHOT_TEST_DIR) + "/replays/" + name);
    Clear clear;
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind("# expect ", 0) == 0) clear.leave = std::stoi(line.substr(line.rfind(' ') + 1));
        if (line.rfind("# clock-ms ", 0) == 0) clear.clockMs = std::stoll(line.substr(11));
        if (!line.empty() && line[0] != '#') clear.taps += line + "\n";
    }
    return clear;
}

TEST_F(EditorCheck, ACheckShowsItsProgressThenTheClearWhichPlaysBackToTheExit) {
    // Level 10 from 2000 ms: its enemies are drawn base or variant by the clock at its first frame.
    const Clear clear = committedClear("level_10_seed2.txt");
    const int leave = clear.leave;
    ASSERT_GT(leave, 0);
    scripted_.answer.stage = levels::CheckStage::Cleared;
    scripted_.answer.replay = clear.taps;
    scripted_.answer.clockMs = clear.clockMs;
    scripted_.answer.tolerance = 87;
    scripted_.answer.spread = 3;
    scripted_.answer.plays = 100;
    scripted_.answer.low = 79.1;
    scripted_.answer.high = 92.2;
    EditorSession::shared().open(levels::builtInDesign(10));

    scripted_.searching = 1000;
    run("2 tap Ed_Check\n", 6);
    EXPECT_EQ(status(), "CHECKING: 5 S OF 20 50 TRIES, 0 LOST");
    EXPECT_TRUE(shown("Ed_Check_cancel"));
    EXPECT_FALSE(shown("Ed_Play")) << "the bar waits while the map is checked";
    ASSERT_EQ(scripted_.checked.size(), 1u);
    EXPECT_EQ(scripted_.checked[0].cells, levels::builtInMap(10));

    scripted_.searching = 3;
    run("2 tap Ed_Check\n", 10);
    EXPECT_EQ(status(),
              "A PERSON CAN CLEAR THIS: 87% OF PLAYS WITH \u00b13-FRAME JITTER CLEAR IT 79% TO 92% OF 100 "
              "PLAYS (95% SURE)");
    EXPECT_TRUE(shown("Ed_Watch"));

    // The editor opens again on the answer while the map is the one checked. Watched, the clear plays the
    // level as the check found it, to the frame, and comes back.
    run("2 tap Ed_Watch\n", leave + 20);
    const auto& loads = session_->engine().sceneLoads();
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_EQ(loads[1].scene, "Level_10") << "the forest's look";
    EXPECT_EQ(loads[2].scene, "Editor");
    EXPECT_EQ(loads[2].frame - loads[1].frame, leave) << "the clear leaves the level in the frame it did when found";
    EXPECT_EQ(store_.get("Schet_Live"), 5) << "no life lost";
    EXPECT_TRUE(shown("Ed_Watch")) << "back in the editor, the answer is still there";

    // The player's taps never reach the level watched; its pause button comes back to the editor at once.
    run("2 tap Ed_Watch\n20 tap But_Jump\n24 tap But_Run\n30 tap But_Pause\n", 40);
    const auto& stopped = session_->engine().sceneLoads();
    ASSERT_EQ(stopped.size(), 3u);
    EXPECT_EQ(stopped[2].scene, "Editor");
    EXPECT_EQ(stopped[2].frame, 30) << "the frame the pause button was touched in";
    EXPECT_EQ(store_.get("Schet_Live"), 5);
    EXPECT_TRUE(shown("Ed_Watch"));
}

TEST_F(EditorCheck, NoClearMarksWhereTheBestTryDiedAndACancelledCheckChangesNothing) {
    scripted_.answer.stage = levels::CheckStage::NoClear;
    scripted_.answer.seconds = 20;
    scripted_.answer.died = true;
    scripted_.answer.row = 17;
    scripted_.answer.column = 4;
    EditorSession::shared().open(walkOut());
    const engine::Vec2 level{-2.2f + 0.4f * 4, -4.0f + 8.0f - 0.4f * 17};  // cell (17, 4) of Level_1
    scripted_.answer.x = level.x;
    scripted_.answer.y = level.y;
    run("2 tap Ed_Check\n", 10);
    EXPECT_EQ(status(), "NO CLEAR FOUND IN 20 S THE BEST TRY DIED AT THE SKULL");
    ASSERT_TRUE(shown("Ed_Death"));
    const auto cell = editor::cellAt(session_->scene().findIncludingInactive("Ed_Death")->position().xy());
    ASSERT_TRUE(cell);
    EXPECT_EQ(*cell, (Cell{17, 4}));
    EXPECT_FALSE(shown("Ed_Watch"));

    scripted_.searching = 1000;
    EditorSession::shared().open(walkOut());
    run("2 tap Ed_Check\n6 tap Ed_Check_cancel\n", 10);
    EXPECT_TRUE(scripted_.cancelled);
    EXPECT_TRUE(shown("Ed_Play"));
    EXPECT_EQ(status(), "CHECK CANCELLED");
    EXPECT_EQ(EditorSession::shared().design().cells, walkOut().cells);

    // Back cancels a check under way, as its cancel button does, and stays in the editor.
    scripted_.cancelled = false;
    run("2 tap Ed_Check\n6 back\n", 10);
    EXPECT_TRUE(scripted_.cancelled);
    EXPECT_EQ(scene(), "Editor");
    EXPECT_EQ(status(), "CHECK CANCELLED");
}

}  // namespace

namespace {

// The editor with the solver's own check, as the headless program installs it: a small map with a walker
// to shoot is found clearable, and its clear, watched, leaves the level in the frame the check found it in,
// with no life lost.
TEST_F(Editor, TheSolversCheckClearsASmallMapAndItsClearPlaysBack) {
    levels::installClearCheck(&solver::SlicedCheck::make);
    levels::MapDesign hill{{}, 0, "HILL"};
    for (auto& v : hill.cells[19]) v = 3;
    hill.cells[18][5] = 8;
    hill.cells[18][10] = 50;
    EditorSession::shared().open(hill);
    run("2 tap Ed_Check\n", 3000);
    const levels::CheckReport* answer = EditorSession::shared().checked();
    ASSERT_NE(answer, nullptr) << status();
    EXPECT_EQ(answer->stage, levels::CheckStage::Cleared) << status();
    EXPECT_GT(answer->taps, 0);
    EXPECT_TRUE(shown("Ed_Watch"));
    run("2 tap Ed_Watch\n", answer->clearFrame + 40);
    levels::installClearCheck(nullptr);
    const auto& loads = session_->engine().sceneLoads();
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_EQ(loads[2].scene, "Editor");
    EXPECT_EQ(loads[2].frame - loads[1].frame, answer->clearFrame) << "left in the frame the check found";
    EXPECT_EQ(store_.get("Schet_Live"), 5);
}

}  // namespace
