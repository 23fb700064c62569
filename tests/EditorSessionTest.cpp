// The editor's session: the map being made and its history. Paints, strokes, clearing, the look and the
// name are steps that undo takes back and redo makes again; the rules it reports are the map's own.

#include "editor/EditorSession.h"

#include <gtest/gtest.h>

#include "editor/Palette.h"
#include "levels/LevelMaps.h"
#include "levels/MapCode.h"

namespace {

using editor::EditorSession;

float at(const EditorSession& s, int row, int column) {
    return s.design().cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

TEST(EditorSession, EachChangeIsOneStepOfTheHistory) {
    EditorSession s;
    const levels::MapDesign start = s.design();
    ASSERT_TRUE(s.paint(19, 0, 1));
    ASSERT_TRUE(s.paint(19, 1, 3));
    ASSERT_TRUE(s.setName("HILL"));
    ASSERT_TRUE(s.setStyle(3));
    s.clear();
    EXPECT_EQ(s.design().cells, levels::LevelMap{});

    ASSERT_TRUE(s.undo());  // the clear
    EXPECT_EQ(at(s, 19, 0), 1.0f);
    EXPECT_EQ(at(s, 19, 1), 3.0f);
    ASSERT_TRUE(s.undo());  // the look
    EXPECT_EQ(s.design().style, start.style);
    ASSERT_TRUE(s.undo());  // the name
    EXPECT_EQ(s.design().name, start.name);
    ASSERT_TRUE(s.undo());
    EXPECT_EQ(at(s, 19, 1), 0.0f);
    EXPECT_EQ(at(s, 19, 0), 1.0f);
    ASSERT_TRUE(s.undo());
    EXPECT_EQ(s.design().cells, start.cells);
    EXPECT_FALSE(s.undo());

    ASSERT_TRUE(s.redo());
    ASSERT_TRUE(s.redo());
    EXPECT_EQ(at(s, 19, 1), 3.0f);
    // A new change forgets what could be made again.
    ASSERT_TRUE(s.paint(18, 5, 6));
    EXPECT_FALSE(s.canRedo());
}

TEST(EditorSession, AStrokeIsOneStepAndChangesThatChangeNothingAreNone) {
    EditorSession s;
    s.beginStroke();
    for (int c = 0; c < 12; ++c) s.paint(19, c, 6);
    s.endStroke();
    EXPECT_FALSE(s.paint(19, 3, 6)) << "the cell holds it already";
    EXPECT_FALSE(s.paint(20, 0, 6)) << "no row 20";
    EXPECT_FALSE(s.paint(0, -1, 6)) << "no column -1";
    EXPECT_FALSE(s.paint(5, 5, 24)) << "24 is no cell code";
    EXPECT_FALSE(s.setName("TOO LONG A NAME FOR ANY CODE")) << "25 characters";
    EXPECT_FALSE(s.setName("NO/SLASH"));
    EXPECT_FALSE(s.setStyle(levels::kMapStyles));
    s.beginStroke();
    s.endStroke();
    ASSERT_TRUE(s.undo());
    EXPECT_EQ(s.design().cells, levels::LevelMap{}) << "the whole row went in one step";
    EXPECT_FALSE(s.canUndo());
}

TEST(EditorSession, AMapHoldsOneExitSoPaintingOneMovesIt) {
    EditorSession s;
    ASSERT_TRUE(s.paint(17, 2, 50));
    ASSERT_TRUE(s.paint(10, 9, 57));
    int exits = 0;
    for (const auto& row : s.design().cells)
        for (float v : row) exits += levels::isExitCode(static_cast<int>(v)) ? 1 : 0;
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(at(s, 10, 9), 57.0f);
    ASSERT_TRUE(s.undo());
    EXPECT_EQ(at(s, 17, 2), 50.0f) << "undo puts the old exit back";
    EXPECT_EQ(at(s, 10, 9), 0.0f);
}

TEST(EditorSession, OpeningAMapStartsAFreshHistoryAndReportsItsRules) {
    EditorSession s;
    s.paint(5, 5, 6);
    s.open(levels::builtInDesign(7));
    EXPECT_FALSE(s.canUndo());
    EXPECT_EQ(s.design().cells, levels::builtInMap(7));
    EXPECT_TRUE(s.faults().empty());
    const int before = s.revision();
    s.paint(0, 0, 3);  // the top row must stay empty
    EXPECT_GT(s.revision(), before);
    ASSERT_FALSE(s.faults().empty());
    EXPECT_EQ(s.faults().front().row, 0);
    EXPECT_EQ(s.faults().front().column, 0);
    s.open(levels::builtInDesign(40));  // the spare map: no exit
    ASSERT_EQ(s.faults().size(), 1u);
    EXPECT_EQ(s.faults().front().row, -1);
}

// One palette item paints the code that fits where it lands: in the open, or in front of a fill tile.
TEST(EditorPalette, AnItemPaintsTheCodeThatFitsItsCell) {
    struct Case {
        const char* item;
        int over;
        int painted;
    } const cases[] = {
        {"Vrag_g", 0, 8},          {"Vrag_g", 6, 7},      {"Vrag_g", 9, 7},       {"Vrag_g", 3, 8},
        {"Vrag_Serii", 0, 19},     {"Vrag_Serii", 6, 20}, {"Vrag_Geltii", 0, 21}, {"Vrag_Sirenevii", 6, 22},
        {"Vrag_Sirenevii", 0, 23}, {"Shipi", 6, 87},      {"Point_3", 6, 90},     {"Fill", 87, 6},
    };
    for (const Case& c : cases) {
        const editor::PaletteItem* item = editor::itemNamed(c.item);
        ASSERT_NE(item, nullptr) << c.item;
        EXPECT_EQ(editor::codeFor(*item, c.over), c.painted) << c.item << " over " << c.over;
    }
}

// Every code a map can hold is painted by some item, and every item paints codes a map can hold.
TEST(EditorPalette, PaintsEveryCellCodeAndNothingElse) {
    for (int code = 1; code <= 90; ++code) {
        const editor::PaletteItem* item = editor::itemOf(code);
        EXPECT_EQ(item != nullptr, levels::isCellCode(static_cast<float>(code))) << "code " << code;
    }
    for (int g = 0; g < editor::kGroups; ++g)
        EXPECT_FALSE(editor::itemsOf(static_cast<editor::Group>(g)).empty())
            << editor::groupName(static_cast<editor::Group>(g));
    EXPECT_EQ(editor::itemsOf(editor::Group::Enemies).size(), 9u) << "the nine kinds of enemy";
}

}  // namespace
