// The editor's Save, My levels, Copy and Paste buttons as a player uses them: Save keeps the map in My
// levels and later saves replace it; Copy puts its code on the device's clipboard; Paste opens a good code
// (or a link to one) as a level not kept yet, and a bad one changes nothing but the message it shows.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MenuWorld.h"
#include "editor/EditorSession.h"
#include "editor/MyLevels.h"
#include "engine/MemoryEntryStore.h"
#include "engine/TextRenderer.h"
#include "levels/MapCode.h"

namespace {

using editor::EditorSession;
using testing_support::gameRegistry;
using testing_support::realContent;

// One player's device: settings and kept levels live in memory and are new for each rig, so entry
// numbers start again at level-0001. The session is declared last and so is destroyed first, while
// the two stores it was given still exist.
struct EditorRig {
    engine::MemorySettingsStore store;
    engine::MemoryEntryStore mine{editor::kMyLevelLimits};
    std::unique_ptr<engine::HeadlessSession> session;

    explicit EditorRig(const levels::MapDesign& design) {
        // The shared session outlives the rig and still holds whatever the last test left, so the
        // map is set before the scene starts.
        EditorSession::shared().open(design);
        engine::HeadlessConfig config;
        config.entries = &mine;
        session = std::make_unique<engine::HeadlessSession>(realContent(), gameRegistry(), store, config);
        session->start("Editor");
        session->runFrame();
    }
    void tap(const std::string& name) {
        // A failed ASSERT returns from tap alone; the calling test carries on with its next step.
        ASSERT_TRUE(session->tap(name)) << name << " is not in " << session->scene().name();
        session->runFrame();
        session->runFrame();
    }
    // Opens the menu unless it is open, and presses one of its buttons.
    void press(const std::string& name) {
        engine::GameObject* button = session->scene().find(name);
        // An absent or inactive button is taken to mean that the menu is closed.
        if (!button || !button->activeSelf()) tap("Ed_More");
        tap(name);
    }
    std::string status() {
        std::string all;
        // An unused line may hold a single space, which would leave a tail on the joined text, so
        // trailing spaces are cut before comparing.
        for (int i = 1; i <= 3; ++i)
            if (engine::GameObject* line = session->scene().find("Ed_Status_" + std::to_string(i));
                line && line->text())
                all += (all.empty() ? "" : " ") + line->text()->text();
        while (!all.empty() && all.back() == ' ') all.pop_back();
        return all;
    }
    std::vector<std::string> kept() {
        std::vector<std::string> names;
        // The list is built again from the store at each call, so it shows what the scene wrote
        // there.
        const editor::MyLevels list(mine);
        for (const auto& level : list.levels()) names.push_back(level.entry + ":" + level.design.name);
        return names;
    }
};

levels::MapDesign named(int builtIn, const std::string& name) {
    levels::MapDesign design = levels::builtInDesign(builtIn);
    design.name = name;
    return design;
}

TEST(EditorSharing, SaveKeepsTheMapAndLaterSavesReplaceItUntilAnotherMapIsOpened) {
    EditorRig rig(named(3, "FIRST"));
    rig.press("Ed_Save");
    EXPECT_EQ(rig.status(), "SAVED IN MY LEVELS.");
    EXPECT_EQ(rig.kept(), std::vector<std::string>{"level-0001:FIRST"});
    // Renaming keeps the tie to level-0001, which is why the next save replaces that entry and
    // adds none.
    EditorSession::shared().setName("FIRST AGAIN");
    rig.press("Ed_Save");
    EXPECT_EQ(rig.status(), "SAVED OVER THE LEVEL IN MY LEVELS.");
    EXPECT_EQ(rig.kept(), std::vector<std::string>{"level-0001:FIRST AGAIN"});

    rig.press("Ed_Copy");
    EXPECT_EQ(rig.session->device().clipboard(), levels::encodeMap(EditorSession::shared().design()));
    EXPECT_EQ(rig.status(), "CODE COPIED: PASTE IT TO SHARE THE LEVEL.");

    // A pasted level is not kept yet: its first save is a new level.
    rig.session->device().copyText("https://example.org/?map=" + levels::encodeMap(named(9, "PASTED")));
    rig.press("Ed_Paste");
    // The first word is the message, the second the level's name.
    EXPECT_EQ(rig.status(), "PASTED PASTED.");
    // Only the cells are compared, so the name passed here plays no part.
    EXPECT_EQ(EditorSession::shared().design().cells, named(9, "").cells);
    rig.press("Ed_Save");
    // A second entry shows that pasting dropped the tie to level-0001; otherwise this save would
    // have replaced it.
    EXPECT_EQ(rig.kept(), (std::vector<std::string>{"level-0001:FIRST AGAIN", "level-0002:PASTED"}));

    // This comes last because it leaves the editor, whose buttons press needs.
    rig.press("Ed_My_levels");
    EXPECT_EQ(rig.session->scene().name(), "MyLevels");
}

TEST(EditorSharing, ABadPasteShowsOneMessageAndChangesNothingElse) {
    std::string damaged = levels::encodeMap(named(6, "DAMAGED"));
    // Picking between two letters makes sure the character really changes, while the code keeps
    // its length.
    damaged[25] = damaged[25] == 'A' ? 'B' : 'A';
    // The cases also pin which fault is reported first. "hello" is far too short but is refused
    // for its version, and the 50-character cut still contains the changed character 25 yet is
    // called cut short, not damaged.
    const struct {
        std::string clipboard;
        const char* status;
    } cases[] = {
        {"", "NO LEVEL PASTED: THE CLIPBOARD HOLDS NO TEXT."},
        {"hello there", "NO LEVEL PASTED: THE CODE HOLDS A CHARACTER NO CODE HAS."},
        {"hello", "NO LEVEL PASTED: THE CODE IS OF ANOTHER VERSION."},
        {damaged, "NO LEVEL PASTED: THE CODE'S CHECKSUM DOES NOT MATCH: IT IS DAMAGED OR CUT SHORT."},
        {damaged.substr(0, 50), "NO LEVEL PASTED: THE CODE IS CUT SHORT."},
        {std::string(2000, 'A'), "NO LEVEL PASTED: THE CODE IS LONGER THAN 400 CHARACTERS."},
    };
    for (const auto& c : cases) {
        EditorRig rig(named(2, "MINE"));
        rig.press("Ed_Save");
        // Read after the save, so a difference later can only come from the paste.
        const int revision = EditorSession::shared().revision();
        rig.session->device().copyText(c.clipboard);
        rig.press("Ed_Paste");
        EXPECT_EQ(rig.status(), c.status) << c.clipboard.substr(0, 60);
        EXPECT_EQ(EditorSession::shared().revision(), revision) << "the map is as it was";
        EXPECT_EQ(EditorSession::shared().design().name, "MINE");
        // The tie to the kept entry survives a bad paste.
        EXPECT_EQ(EditorSession::shared().savedAs(), "level-0001");
        EXPECT_EQ(rig.kept(), std::vector<std::string>{"level-0001:MINE"});
        // Settings have a store of their own, apart from the one that holds the levels.
        EXPECT_TRUE(rig.store.entries().empty()) << "no setting written";
    }
}

}  // namespace
