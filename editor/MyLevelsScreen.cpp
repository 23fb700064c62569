/*
 * Shows the player's levels a page at a time and acts on the chosen one. No list is held between
 * calls: tapped and show each read the store afresh, and what lasts is the page, the chosen index,
 * the delete question and the message. A tap that changes one of these ends in show, which brings
 * the indices back into range and sets every object of the screen again. The taps that leave for
 * another scene skip that redraw.
 */
#include "editor/MyLevelsScreen.h"

#include <algorithm>

#include "editor/MyLevels.h"
#include "editor/Opening.h"
#include "editor/WrappedLines.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/ButtonFeedback.h"
#include "game/TouchTest.h"

namespace editor {

namespace {

constexpr const char* kRowSprite = "panel_row";
// Characters of a message line across the screen, with a margin.
constexpr std::size_t kMessageWidth = 30;
constexpr const char* kChosenRowSprite = "panel_row_on";

// Rows count from 0 in the code and from 1 in the scene: row 0 is "Mine_Row_1".
std::string rowName(int row) { return "Mine_Row_" + std::to_string(row + 1); }

engine::GameObject* object(engine::Scene& scene, const std::string& name) { return scene.findIncludingInactive(name); }

void setShown(engine::Scene& scene, const std::string& name, bool shown) {
    if (engine::GameObject* o = object(scene, name)) o->setActive(shown);
}

void setText(engine::Scene& scene, const std::string& name, const std::string& text) {
    if (engine::GameObject* o = object(scene, name); o && o->text()) o->text()->setText(text);
}

// The list newest first: the store keeps the levels in the order they were first saved.
std::vector<MyLevel> newestFirst(engine::EntryStore& store) {
    // This has to be a copy: the MyLevels here is a temporary, and its list is gone once the
    // statement ends.
    std::vector<MyLevel> levels = MyLevels(store).levels();
    std::reverse(levels.begin(), levels.end());
    return levels;
}

}  // namespace

void MyLevelsScreen::fields(engine::FieldVisitor& v) {
    HOPSHOT_FIELD(v, Public, But);
    HOPSHOT_FIELD(v, Private, audiol);
    HOPSHOT_FIELD(v, Private, hit);
    HOPSHOT_FIELD(v, Private, page);
    HOPSHOT_FIELD(v, Private, chosen);
    HOPSHOT_FIELD(v, Private, confirming);
    HOPSHOT_FIELD(v, Private, message);
}

void MyLevelsScreen::onCreate() { audiol = gameObject().audio(); }

void MyLevelsScreen::start() { show(); }

void MyLevelsScreen::update() {
    game::touchTest(engine(), scene(), hit, [this](const std::string& name) { tapped(name); });
}

void MyLevelsScreen::tapped(const std::string& name) {
    const std::vector<MyLevel> levels = newestFirst(engine().entries());
    const int count = static_cast<int>(levels.size());
    // Rounds up, with one page for an empty list: 6 levels give 11 / 6 = 1 page, 7 give 12 / 6 =
    // 2.
    const int pages = std::max(1, (count + kRows - 1) / kRows);
    // False for an empty list, so the branches that index levels by chosen are guarded by it.
    const bool any = chosen < count;
    auto answer = [this] { game::buttonFeedback(engine(), audiol, But); };
    // While the delete question shows, only Yes and No are answered; any other tap returns here
    // and never reaches the rows or page buttons below.
    if (confirming) {
        if (name == "Mine_Yes" && any) {
            answer();
            try {
                MyLevels(engine().entries()).remove(levels[static_cast<std::size_t>(chosen)].entry);
                message.clear();
            } catch (const MyLevelsError& e) {
                message = e.what();
            }
            // count was taken before the removal, so count - 2 is the last index left. Deleting
            // the last of 7 levels (index 6) chooses index 5, and the page goes from 1 back to 0.
            chosen = std::min(chosen, std::max(0, count - 2));
            page = chosen / kRows;
        } else if (name == "Mine_No") {
            answer();
        } else {
            return;
        }
        confirming = false;
        show();
        return;
    }
    for (int row = 0; row < kRows; ++row) {
        // Row 2 of page 1 is index 1 * 6 + 2 = 8. Rows past the end of the list are not answered.
        const int index = page * kRows + row;
        if (name == rowName(row) && index < count) {
            answer();
            chosen = index;
            show();
            return;
        }
    }
    if (name == "Mine_Back") {
        answer();
        leaveMyLevels(engine());
    } else if (name == "Mine_Earlier" && page > 0) {
        answer();
        --page;
        // Turning a page chooses its first row, so the chosen level is always one the player can
        // see.
        chosen = page * kRows;
        show();
    } else if (name == "Mine_Later" && page + 1 < pages) {
        answer();
        ++page;
        chosen = page * kRows;
        show();
    } else if (any && name == "Mine_Play") {
        answer();
        playDesign(engine(), levels[static_cast<std::size_t>(chosen)].design, kMyLevelsScene);
    } else if (any && name == "Mine_Edit") {
        answer();
        const MyLevel& level = levels[static_cast<std::size_t>(chosen)];
        // The entry goes along with the design, so that a save in the editor replaces this level.
        editDesign(engine(), level.design, level.entry);
    } else if (any && name == "Mine_Delete") {
        answer();
        confirming = true;
        show();
    }
}

void MyLevelsScreen::show() {
    engine::Scene& s = scene();
    const std::vector<MyLevel> levels = newestFirst(engine().entries());
    const int count = static_cast<int>(levels.size());
    const int pages = std::max(1, (count + kRows - 1) / kRows);
    // The list may be shorter than when these were set, so both are clamped before use. An empty
    // list gives 0 for both, as the upper bounds never fall below 0.
    chosen = std::clamp(chosen, 0, std::max(0, count - 1));
    page = std::clamp(page, 0, pages - 1);
    for (int row = 0; row < kRows; ++row) {
        const int index = page * kRows + row;
        const std::string name = rowName(row);
        setShown(s, name, index < count);
        if (index >= count) continue;
        setText(s, name, levels[static_cast<std::size_t>(index)].design.name);
        if (engine::GameObject* o = object(s, name); o && o->sprite())
            o->sprite()->setSprite(index == chosen ? kChosenRowSprite : kRowSprite);
    }
    setShown(s, "Mine_Empty", count == 0);
    setShown(s, "Mine_Empty_Hint", count == 0);
    // The actions give way to the question and return once it is answered.
    for (const char* action : {"Mine_Play", "Mine_Edit", "Mine_Delete"}) setShown(s, action, count > 0 && !confirming);
    setShown(s, "Mine_Earlier", pages > 1 && page > 0);
    setShown(s, "Mine_Later", pages > 1 && page + 1 < pages);
    setShown(s, "Mine_Page", pages > 1);
    setText(s, "Mine_Page", std::to_string(page + 1) + " / " + std::to_string(pages));
    setShown(s, "Mine_Confirm", confirming);
    setShown(s, "Mine_Confirm_Name", confirming);
    setShown(s, "Mine_Yes", confirming);
    setShown(s, "Mine_No", confirming);
    // The question names the level that Yes would remove.
    if (confirming && chosen < count)
        setText(s, "Mine_Confirm_Name", levels[static_cast<std::size_t>(chosen)].design.name);
    const std::vector<std::string> lines = wrappedLines(message, kMessageWidth, 2);
    // Both message lines are set each time, so a shorter message leaves no old text behind.
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string line = "Mine_Message_" + std::to_string(i + 1);
        setShown(s, line, i < lines.size());
        setText(s, line, i < lines.size() ? lines[i] : "");
    }
}

}  // namespace editor
