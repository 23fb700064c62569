// The screens of shared and kept levels in the real content: the link's screen (a good code's Play, a bad
// code's one message and the way to the menu, nothing written meanwhile) and My levels (newest first, a
// chosen row, paging, a removal asked first).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuWorld.h"
#include "editor/EditorSession.h"
#include "editor/MapLink.h"
#include "editor/MyLevels.h"
#include "engine/MemoryEntryStore.h"
#include "engine/TextRenderer.h"
#include "levels/GenLevel.h"
#include "levels/MapCode.h"

namespace {

using testing_support::gameRegistry;
using testing_support::realContent;
using testing_support::RecordingStore;

// Holds the stores and the running session for one test. The session works on the store and on the
// entries, so it is declared last: members are destroyed in reverse order, and it goes first.
struct Screens {
    RecordingStore store;
    engine::MemoryEntryStore mine{editor::kMyLevelLimits};
    std::unique_ptr<engine::HeadlessSession> session;

    // Starts the named scene over this struct's stores and runs one frame, so a test can read the
    // screen right away. The link tests use prepare to hand the code to the scene.
    engine::HeadlessSession& start(const std::string& scene, engine::Engine::ScenePreparation prepare = {}) {
        engine::HeadlessConfig config;
        config.entries = &mine;
        session = std::make_unique<engine::HeadlessSession>(realContent(), gameRegistry(), store, config);
        session->start(scene, std::move(prepare));
        session->runFrame();
        return *session;
    }
    // Checks only that the object is in the scene, not that the player can see it: a hidden
    // Link_Play passes and simply does nothing. A failed assertion leaves this helper, not the
    // calling test.
    void tap(const std::string& name) {
        ASSERT_TRUE(session->tap(name)) << name << " is not in " << session->scene().name();
        session->runFrame();
        session->runFrame();  // a scene load asked for in that frame takes effect at its end
    }
    engine::GameObject* find(const std::string& name) { return session->scene().findIncludingInactive(name); }
    // Inactive objects are searched too, and an object that does not exist counts as not shown.
    bool shown(const std::string& name) {
        engine::GameObject* o = find(name);
        return o && o->activeSelf();
    }
    // Gives "(none)" for a missing object or one without text, so a comparison fails with a
    // readable value instead of following a null pointer.
    std::string text(const std::string& name) {
        engine::GameObject* o = find(name);
        return o && o->text() ? o->text()->text() : "(none)";
    }
    // Joins the visible message lines with single spaces, since a message may be broken over up to
    // three of them. Hidden lines are left out, so the result is empty when none is shown.
    std::string lines() {
        std::string all;
        for (const char* line : {"Link_Line_1", "Link_Line_2", "Link_Line_3"})
            if (shown(line)) all += (all.empty() ? "" : " ") + text(line);
        return all;
    }
};

// The map the level root of the running scene built, as its dump shows it.
levels::LevelMap builtMap(engine::HeadlessSession& session) {
    session.runFrame();  // the level is built before its first frame
    const nlohmann::json dump = session.dump();
    // Stays value-initialised when the dump holds no GenLevel; with several, the last one read
    // would win.
    levels::LevelMap map{};
    for (const auto& object : dump.at("objects"))
        for (const auto& behaviour : object.value("behaviours", nlohmann::json::array()))
            if (behaviour.at("class") == "GenLevel") map = behaviour.at("fields").at("map").get<levels::LevelMap>();
    return map;
}

// Changes only the name, so a test can recognise the level on screen while its cells and style
// stay those of the built-in design.
levels::MapDesign named(int builtIn, const std::string& name) {
    levels::MapDesign design = levels::builtInDesign(builtIn);
    design.name = name;
    return design;
}

TEST(MapLinkScreen, AGoodCodeShowsItsNameAndPlaysItsMapInItsRunsLevelScene) {
    const levels::MapDesign design = named(12, "Far tower");
    Screens s;
    s.start("MapLink", [&](engine::Scene& scene) { editor::MapLink::give(scene, levels::encodeMap(design)); });
    EXPECT_EQ(s.text("Link_Name"), "Far tower");
    EXPECT_TRUE(s.shown("Link_Play"));
    EXPECT_TRUE(s.shown("Link_Edit"));
    EXPECT_FALSE(s.shown("Link_Menu"));
    EXPECT_EQ(s.lines(), "");
    // Checked before Play is tapped, so it covers showing the link alone.
    EXPECT_TRUE(s.store.writes.empty());
    s.tap("Link_Play");
    ASSERT_EQ(s.session->scene().name(), levels::styleScene(design.style));
    const levels::GenLevel* root = levels::GenLevel::of(s.session->scene());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->nember_level, 0) << "a shared level records no progress";
    EXPECT_EQ(builtMap(*s.session), design.cells);
}

TEST(MapLinkScreen, EditACopyOpensTheEditorOnItKeepingNothingUntilThePlayerSaves) {
    const levels::MapDesign design = named(21, "Cave run");
    Screens s;
    // The editor session is shared by the whole process. Opening another level under an entry name
    // first makes the later checks tell something: the design, the name and savedAs must all have
    // been replaced by the copy.
    editor::EditorSession::shared().open(named(1, "Before"), "level-0007");
    s.start("MapLink", [&](engine::Scene& scene) { editor::MapLink::give(scene, levels::encodeMap(design)); });
    s.tap("Link_Edit");
    EXPECT_EQ(s.session->scene().name(), "Editor");
    const editor::EditorSession& session = editor::EditorSession::shared();
    EXPECT_EQ(session.design().cells, design.cells);
    EXPECT_EQ(session.design().name, "Cave run");
    EXPECT_EQ(session.savedAs(), "") << "a copy, not a level kept yet";
    EXPECT_TRUE(s.mine.entries().empty());
}

TEST(MapLinkScreen, ABadCodeShowsOneMessageWritesNothingAndLeadsToTheMenu) {
    std::string damaged = levels::encodeMap(named(4, "Damaged"));
    // Swaps one character for another that a code may hold, so the checksum refuses the text and
    // not the character check.
    damaged[30] = damaged[30] == 'A' ? 'B' : 'A';
    // Each text fails for a different reason, from length and characters to checksum and map
    // rules. The last one is encoded with 0 required exits, and the link screen then refuses it
    // because a map needs exactly one.
    const struct {
        std::string code;
        const char* message;
    } cases[] = {
        {"", "The code is empty."},
        {"1AAAA", "The code is cut short."},
        {damaged, "The code's checksum does not match: it is damaged or cut short."},
        {std::string(401, 'A'), "The code is longer than 400 characters."},
        {"<script>alert(1)</script>", "The code holds a character no code has."},
        {"../../settings.txt", "The code holds a character no code has."},
        {levels::encodeMap(levels::builtInDesign(40), 0),
         "The map breaks a rule: a map needs exactly one exit, it has 0."},
    };
    for (const auto& c : cases) {
        // Each case gets new stores, so a write made for one code cannot hide in or spoil the
        // next.
        Screens s;
        s.start("MapLink", [&](engine::Scene& scene) { editor::MapLink::give(scene, c.code); });
        EXPECT_EQ(s.text("Link_Title"), "NO LEVEL IN THIS LINK") << c.code;
        EXPECT_EQ(s.lines(), c.message);
        EXPECT_FALSE(s.shown("Link_Play"));
        EXPECT_FALSE(s.shown("Link_Edit"));
        EXPECT_FALSE(s.shown("Link_Name"));
        ASSERT_TRUE(s.shown("Link_Menu"));
        s.tap("Link_Play");  // hidden: nothing happens
        EXPECT_EQ(s.session->scene().name(), "MapLink");
        EXPECT_TRUE(s.store.writes.empty()) << "the screen writes nothing";
        EXPECT_TRUE(s.mine.entries().empty());
        s.tap("Link_Menu");
        EXPECT_EQ(s.session->scene().name(), "Main");
    }
}

// Lists the names in the visible rows from top to bottom and marks the chosen row with a star,
// recognised by its sprite "panel_row_on". A page with the first of two rows chosen reads "Mine
// 2*", "Mine 1".
std::vector<std::string> rows(Screens& s) {
    std::vector<std::string> names;
    for (int row = 1; row <= 6; ++row) {
        const std::string name = "Mine_Row_" + std::to_string(row);
        if (s.shown(name))
            names.push_back(s.text(name) + (s.find(name)->sprite()->sprite() == "panel_row_on" ? "*" : ""));
    }
    return names;
}

TEST(MyLevelsScreen, ListsNewestFirstSixToAPageAndRemovesTheChosenLevelOnlyOnceAsked) {
    Screens s;
    editor::MyLevels list(s.mine);
    // Saved in the order 1 to 8, so 8 is the newest. Six rows to a page put 8 to 3 on the first
    // and leave 2 and 1 for the second, hence "1 / 2".
    for (int n = 1; n <= 8; ++n) list.save(named(n, "Mine " + std::to_string(n)));
    s.mine.write("level-0099", "not a code");  // left out, the others kept
    s.start("MyLevels");
    EXPECT_EQ(rows(s), (std::vector<std::string>{"Mine 8*", "Mine 7", "Mine 6", "Mine 5", "Mine 4", "Mine 3"}));
    EXPECT_EQ(s.text("Mine_Page"), "1 / 2");
    EXPECT_FALSE(s.shown("Mine_Earlier"));
    s.tap("Mine_Later");
    // Turning the page chooses the first row of the new page.
    EXPECT_EQ(rows(s), (std::vector<std::string>{"Mine 2*", "Mine 1"}));
    s.tap("Mine_Row_2");
    EXPECT_EQ(rows(s), (std::vector<std::string>{"Mine 2", "Mine 1*"}));

    s.tap("Mine_Delete");
    EXPECT_TRUE(s.shown("Mine_Confirm"));
    EXPECT_EQ(s.text("Mine_Confirm_Name"), "Mine 1");
    s.tap("Mine_Row_1");  // under the question: not taken
    s.tap("Mine_No");
    EXPECT_FALSE(s.shown("Mine_Confirm"));
    // A new list is read from the entries, so this counts what is stored and not what the screen
    // remembers. The damaged entry is not among the eight.
    EXPECT_EQ(editor::MyLevels(s.mine).levels().size(), 8u);
    s.tap("Mine_Delete");
    s.tap("Mine_Yes");
    // Mine 1 is gone, the screen stays on the second page, and the choice moves to the one row
    // left there.
    EXPECT_EQ(rows(s), (std::vector<std::string>{"Mine 2*"}));
    const editor::MyLevels after(s.mine);
    ASSERT_EQ(after.levels().size(), 7u);
    // The list itself runs from oldest to newest, the opposite of the screen, so its front is Mine
    // 2 once Mine 1 is removed.
    EXPECT_EQ(after.levels().front().design.name, "Mine 2");
    EXPECT_TRUE(s.mine.has("level-0099")) << "the damaged entry is left alone";

    s.tap("Mine_Edit");
    EXPECT_EQ(s.session->scene().name(), "Editor");
    EXPECT_EQ(editor::EditorSession::shared().design().name, "Mine 2");
    EXPECT_EQ(editor::EditorSession::shared().savedAs(), after.levels().front().entry) << "saving replaces it";
    s.tap("Ed_More");
    s.tap("Ed_My_levels");
    ASSERT_EQ(s.session->scene().name(), "MyLevels");
    s.tap("Mine_Row_3");
    // Coming back from the editor opens the first page again, where the third row is Mine 6.
    EXPECT_EQ(rows(s), (std::vector<std::string>{"Mine 8", "Mine 7", "Mine 6*", "Mine 5", "Mine 4", "Mine 3"}));
    s.tap("Mine_Play");
    EXPECT_EQ(s.session->scene().name(), levels::styleScene(named(6, "").style));
    // Mine 6 was saved from built-in design 6, so Play has to build those cells and not the ones
    // of Mine 2, which the editor still had open.
    EXPECT_EQ(builtMap(*s.session), named(6, "").cells);
}

TEST(MyLevelsScreen, WithNoLevelsItSaysSoAndOffersNothingToDo) {
    Screens s;
    s.start("MyLevels");
    EXPECT_TRUE(rows(s).empty());
    EXPECT_TRUE(s.shown("Mine_Empty"));
    for (const char* hidden : {"Mine_Play", "Mine_Edit", "Mine_Delete", "Mine_Later", "Mine_Earlier", "Mine_Page"})
        EXPECT_FALSE(s.shown(hidden)) << hidden;
}

}  // namespace
