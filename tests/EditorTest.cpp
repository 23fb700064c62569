// The editor scene as a player uses it: a scripted session of taps and drags paints a map whose code is the
// one expected; a painted map is played in its look's level scene and every way out of it comes back to the
// editor with the map as it was; the cells of a broken map are framed where it breaks a rule, and the
// status lines say which rule.

#include <gtest/gtest.h>

#include <algorithm>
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
#include "levels/MapCode.h"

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

TEST_F(Editor, APaintedMapIsPlayedAndEveryWayOutComesBackToTheEditor) {
    struct Case {
        const char* way;
        std::string script;  // after the play button
    } const cases[] = {
        {"the exit", ""},
        {"the pause panel's menu button", "20 tap But_Pause\n24 tap But_Menu\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        EditorSession::shared().open(walkOut());
        const int before = EditorSession::shared().revision();
        run("2 tap Ed_Play\n" + c.script, 400);
        EXPECT_EQ(scene(), "Editor");
        const auto& loads = session_->engine().sceneLoads();
        ASSERT_GE(loads.size(), 3u);
        EXPECT_EQ(loads[1].scene, "Level_1") << "the look of the meadow plays in the first level's scene";
        EXPECT_EQ(EditorSession::shared().design().cells, walkOut().cells);
        EXPECT_EQ(EditorSession::shared().revision(), before) << "nothing changed the map on the way";
        EXPECT_EQ(store_.get("MaxLevel"), 0) << "a made map records no progress";
        int cells = 0;
        for (const auto& object : session_->scene().objects()) cells += object->alive() && object->name() == "Ed_Cell";
        EXPECT_EQ(cells, 1) << "the editor shows the map again";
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
