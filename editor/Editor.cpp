/*
 * Runs the map editor's screen: it builds the tool bar and panels as scene objects, turns touches
 * into strokes and button presses, and redraws from the shared EditorSession. The session holds
 * the design, brush and faults; this object holds the open panel, the mode and the text being
 * typed. An update handles input first, then a slice of a running clear check, then redraws if
 * drawn_ differs from the session's revision, so setting drawn_ to -1 forces a redraw. Buttons are
 * recognised by object name, so names given in the layout methods must match those tested in
 * press, showMode and refresh.
 */
#include "editor/Editor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "editor/EditorSession.h"
#include "editor/Palette.h"
#include "editor/ShareButtons.h"
#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/TouchHit.h"
#include "game/ButtonFeedback.h"
#include "game/SettingsKeys.h"
#include "levels/GenLevel.h"
#include "levels/GivenMap.h"

namespace editor {

namespace {

// The bar of tools under the grid, its buttons 0.76 wide (47 pixels on a 360-pixel phone).
constexpr float kBarY = -4.7f;
// Wider than the 0.8 touch box of kBarButton, so neighbours stay 0.03 apart and their boxes do not
// overlap.
constexpr float kBarPitch = 0.83f;
constexpr float kBarScale = 0.95f;
constexpr engine::Vec2 kBarButton{0.8f, 0.8f};
// Three status lines between the grid and the bar.
constexpr float kStatusY[3] = {-3.5f, -3.78f, -4.06f};
constexpr float kStatusSize = 0.19f;
constexpr std::size_t kStatusWidth = 38;  // characters a line holds at that size
// The panels cover the grid; their content is laid out from the title down.
constexpr engine::Vec2 kPanelAt{0.0f, 1.1f};
constexpr float kPanelScale = 1.6f;
constexpr float kTitleY = 4.62f;
constexpr engine::Vec2 kCloseAt{0.0f, -2.3f};
constexpr engine::Vec2 kWideButton{2.6f, 0.65f};
constexpr int kBarLayer = 50;
// Has to clear everything the bar draws: its faces are at 50, captions at 51 and the brush icon at
// 52. Within a panel, buttons are at 61, their captions at 62 and palette icons at 63.
constexpr int kPanelLayer = 60;
constexpr int kDeathLayer = 21;  // over the grid's frames
constexpr const char* kLight = "#f4f1ea";
constexpr const char* kDark = "#14121c";
constexpr const char* kKeys = "ABCDEFGHIJKLMNOPQRSTUVWXYZ-.0123456789";
// Counted in updates, not in time: 150 is 2.5 s at 60 updates a second.
constexpr int kTellFrames = 150;
constexpr float kUnavailable = 0.45f;  // the alpha of a button that would do nothing now
// The clear check: what its search may take, and how long it may work in a frame where it has no thread.
constexpr double kCheckBudget = 20.0;
constexpr double kCheckSliceMs = 6.0;

struct Tool {
    const char* name;
    const char* caption;
};
// The menu's buttons, two a row.
constexpr Tool kMore[] = {
    {"Ed_Rename", "RENAME"},    {"Ed_Look", "LOOK"},        {"Ed_Open", "START FROM LEVEL"},
    {"Ed_Clear", "CLEAR ALL"},  {"Ed_Save", "SAVE"},        {"Ed_My_levels", "MY LEVELS"},
    {"Ed_Copy", "COPY CODE"},   {"Ed_Paste", "PASTE CODE"}, {"Ed_Main_menu", "MAIN MENU"},
    {"Ed_More_close", "CLOSE"},
};

int storedSwitch(const engine::SettingsStore& store, const char* key, int fallback) {
    // A stored 0 is a real setting, so has() is asked first; the fallback serves only a key that
    // was never stored.
    return store.has(key) ? store.get(key) : fallback;
}

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// Words laid into lines of at most `width` characters.
std::vector<std::string> wrap(const std::string& text, std::size_t width) {
    // Starts with one empty line, so lines.back() is valid from the first word and empty text
    // still yields one line. With width 7, "ONE TWO SIX" gives "ONE TWO" (3 + 1 + 3 is not over 7)
    // and then "SIX". A word longer than the width is not split and gets a line of its own.
    std::vector<std::string> lines(1);
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string word = text.substr(at, end - at);
        if (!lines.back().empty() && lines.back().size() + 1 + word.size() > width) lines.emplace_back();
        lines.back() += (lines.back().empty() ? "" : " ") + word;
        at = end + 1;
    }
    return lines;
}

std::string upper(std::string text) {
    // The cast to unsigned char matters: toupper is undefined for the negative values a plain char
    // can hold.
    for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return text;
}

std::string percent(double value) { return std::to_string(static_cast<int>(std::lround(value))) + "%"; }

// What the status lines say of a check under way or over.
std::vector<std::string> checkLines(const levels::CheckReport& report) {
    // The report's sentence comes first and the figures after it. showStatus has three lines to
    // fill, so a sentence that wraps to three pushes the figures out of sight.
    std::vector<std::string> lines = wrap(upper(report.sentence()), kStatusWidth);
    switch (report.stage) {
        case levels::CheckStage::Searching:
            lines.push_back(std::to_string(report.attempts) + " TRIES, " + std::to_string(report.deaths) + " LOST");
            break;
        case levels::CheckStage::Cleared:
            // low and high are already in percent and are only rounded here, so 61.6 reads as 62%.
            lines.push_back(percent(report.low) + " TO " + percent(report.high) + " OF " +
                            std::to_string(report.plays) + " PLAYS (95% SURE)");
            break;
        case levels::CheckStage::NoClear:
            lines.push_back(report.died ? "THE BEST TRY DIED AT THE SKULL" : "NO TRY DIED: NONE REACHED THE EXIT");
            break;
        default: break;
    }
    return lines;
}

const std::function<void(engine::Engine&)>* shareAction(const std::string& name) {
    // Two cases must be told apart by callers: null means the name is not a share button at all,
    // while a pointer to an empty function means the button is known but this program has no
    // action for it. Hence the double test in layOutMore and press.
    ShareButtons& share = shareButtons();
    if (name == "Ed_Save") return &share.save;
    if (name == "Ed_My_levels") return &share.myLevels;
    if (name == "Ed_Copy") return &share.copy;
    if (name == "Ed_Paste") return &share.paste;
    return nullptr;
}

// The builder's template field whose picture stands for a palette item.
std::string fieldOf(const PaletteItem& item) {
    const std::optional<levels::GenLevel::Placement> placed = levels::GenLevel::placementOf(item.code);
    return placed ? placed->field : std::string();
}

}  // namespace

void Editor::fields(engine::FieldVisitor& v) {
    HOPSHOT_FIELD(v, Private, audiol);
    HOPSHOT_FIELD(v, Public, But);
}

void Editor::onCreate() { audiol = gameObject().audio(); }

Editor* Editor::of(const engine::Scene& scene) {
    engine::GameObject* object = scene.find("Editor");
    return object ? object->behaviour<Editor>() : nullptr;
}

EditorSession& Editor::session() const { return EditorSession::shared(); }

void Editor::play(engine::Engine& engine, const levels::MapDesign& design) {
    engine.loadScene(levels::styleScene(design.style), levels::playGivenMap(design.cells, "Editor"));
}

void Editor::watch(engine::Engine& engine, const levels::MapDesign& design, const levels::CheckReport& clear) {
    // Turns the report's replay text into taps for the engine. A line such as "120 tap X" becomes
    // the pair (120, "X"); a line that does not parse as number, word, word, or whose verb is not
    // "tap", is skipped. The clock value comes from the same report, so that the playback starts
    // from the conditions the check recorded.
    engine::Engine::Playback playback;
    playback.clockMs = clear.clockMs;
    playback.stopButton = "But_Pause";  // the player's way back while they watch
    playback.leaveTo = "Editor";
    std::istringstream lines(clear.replay);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        int frame = 0;
        std::string verb, button;
        if (words >> frame >> verb >> button && verb == "tap") playback.taps.emplace_back(frame, button);
    }
    engine.loadScene(levels::styleScene(design.style), levels::playGivenMap(design.cells, "Editor"),
                     std::move(playback));
}

void Editor::start() {
    // The session is shared rather than owned by this object, so a stroke still open from before
    // is closed first. grid_ has to exist before layOut, because restoring a kept answer there can
    // make showMode place the skull through it.
    session().endStroke();
    grid_ = std::make_unique<GridView>(scene());
    layOut();
    refresh();
}

engine::GameObject* Editor::make(const std::string& name, const std::string& sprite, engine::Vec2 at, float scale,
                                 int layer, std::optional<engine::Vec2> button, const std::string& caption,
                                 float captionSize, const std::string& captionColor) {
    // Builds one object of the screen from a definition made on the spot. The sprite part is set
    // even when the picture name is empty, so that objects like Ed_Brush_icon have a sprite to
    // receive a picture later. A collider is added only when a button size is given, and a text
    // only when the caption is not empty.
    auto def = std::make_unique<engine::ObjectDef>();
    def->name = name;
    engine::SpriteDef picture;  // empty for a caption alone, or a picture chosen later
    picture.sprite = sprite;
    picture.layer = layer;
    picture.scale = scale;
    def->sprite = picture;
    if (button) {
        engine::ColliderDef collider;
        collider.size = *button;
        collider.uiOnly = true;
        def->collider = collider;
    }
    if (!caption.empty()) {
        engine::TextDef text;
        text.value = caption;
        text.size = captionSize;
        text.color = captionColor;
        // Only light captions get the dark outline; dark ones, as on the keys, are drawn plain.
        if (captionColor == kLight) text.outline = kDark;
        text.layer = layer + 1;
        def->text = text;
    }
    engine::GameObject* made = scene().instantiate(*def, engine::Vec3{at.x, at.y, 0.0f}, 0.0f);
    // Ownership of the definition passes to defs_, so it outlives this call; the caller receives a
    // plain pointer to the object.
    defs_.push_back(std::move(def));
    return made;
}

void Editor::layOut() {
    // Made before the bar, because a null result decides that the bar has no check button and that
    // startCheck does nothing.
    check_ = levels::makeClearCheck(engine().content(), engine().registry());
    std::vector<std::pair<const char*, const char*>> bar = {
        {"Ed_Brush", "editor_slot"}, {"Ed_Erase", "btn_erase"}, {"Ed_Undo", "btn_undo"}, {"Ed_Redo", "btn_redo"},
        {"Ed_Play", "btn_play"},     {"Ed_Check", "btn_check"}, {"Ed_More", "btn_tools"}};
    // Index 5 is Ed_Check, so a tool inserted before it in the list means changing this number
    // too.
    if (!check_) bar.erase(bar.begin() + 5);  // this program has no clear check
    // Centres the row on x = 0 for whatever number of buttons is left: seven start at -0.83 * 6 /
    // 2 = -2.49, six at -2.075.
    const float first = -kBarPitch * static_cast<float>(bar.size() - 1) / 2.0f;
    for (std::size_t i = 0; i < bar.size(); ++i) {
        const std::string face = bar[i].second;
        const float scale = face == "btn_play" ? kBarScale * 2.0f / 3.0f : kBarScale;  // a larger picture
        make(bar[i].first, face, {first + kBarPitch * static_cast<float>(i), kBarY}, scale, kBarLayer, kBarButton);
    }
    // Inside the round face of its slot, which stands a little above the slot's shadow.
    make("Ed_Brush_icon", "", {first, kBarY + 0.04f}, kBarScale, kBarLayer + 2);
    // The caption is a single space, not empty, since make adds no text part for an empty one and
    // showStatus could then never write to the line. The titles of the menu and the keyboard rely
    // on the same thing.
    for (int i = 0; i < 3; ++i)
        make("Ed_Status_" + std::to_string(i + 1), "", {0.0f, kStatusY[i]}, 1.0f, kBarLayer, {}, " ", kStatusSize);
    // In place of the bar while a check runs and when it has answered.
    make("Ed_Check_cancel", "btn_wide", {0.0f, kBarY}, 1.0f, kBarLayer, kWideButton, "CANCEL");
    make("Ed_Watch", "btn_wide", {-1.4f, kBarY}, 1.0f, kBarLayer, kWideButton, "WATCH THE CLEAR");
    make("Ed_Check_ok", "btn_wide", {1.4f, kBarY}, 1.0f, kBarLayer, kWideButton, "BACK TO THE MAP");
    make("Ed_Death", "editor_death", {0.0f, 0.0f}, kCell / 0.4f * 1.4f, kDeathLayer);
    layOutPalette();
    layOutMore();
    layOutKeys();
    layOutLevels();
    // Comes after the panels are filled, since it hides them by walking their lists.
    open(Panel::None);
    // An answer kept by checkStep is shown again when the scene is rebuilt, for example on return
    // from watching the clear. Without a checker the answer is left alone.
    if (const levels::CheckReport* answer = session().checked(); answer && check_) {
        report_ = *answer;
        mode_ = Mode::Answer;
    }
    showMode();
}

void Editor::layOutPalette() {
    // The lists hold refs because the panels' backgrounds all share the name Ed_Panel and could
    // not be told apart by name. That shared name lets press ignore a touch on any of them with
    // one test.
    std::vector<engine::ObjectRef>& panel = panels_[static_cast<int>(Panel::Palette)];
    auto add = [&panel](engine::GameObject* object) { panel.push_back(engine::Scene::ref(object)); };
    add(make("Ed_Panel", "editor_panel", kPanelAt, kPanelScale, kPanelLayer, engine::Vec2{5.76f, 8.0f}));
    add(make("Ed_Palette_title", "", {0.0f, kTitleY}, 1.0f, kPanelLayer, {}, "PAINT WITH", 0.26f));
    for (int g = 0; g < kGroups; ++g)
        add(make("Ed_Tab_" + std::to_string(g), "btn_tab", {-2.2f + 1.1f * static_cast<float>(g), 3.95f}, 0.95f,
                 kPanelLayer + 1, engine::Vec2{1.05f, 0.5f}, groupName(static_cast<Group>(g)), 0.16f));
    for (int g = 0; g < kGroups; ++g) {
        // Restarts for each group, so the groups lie on top of one another and showPalette must
        // hide all but the current tab's. Five fit a row: item 7 has column 2 and row 1, which
        // puts it at x = 0, y = 1.75.
        int i = 0;
        for (const PaletteItem& item : itemsOf(static_cast<Group>(g))) {
            const engine::Vec2 at{-2.2f + 1.1f * static_cast<float>(i % 5), 2.85f - 1.1f * static_cast<float>(i / 5)};
            add(make(std::string("Ed_Item_") + item.name, "editor_slot", at, 1.25f, kPanelLayer + 1,
                     engine::Vec2{1.0f, 1.0f}));
            add(make(std::string("Ed_Icon_") + item.name, "", at, item.icon, kPanelLayer + 3));
            ++i;
        }
    }
    add(make("Ed_Palette_close", "btn_wide", kCloseAt, 1.0f, kPanelLayer + 1, kWideButton, "CLOSE"));
}

void Editor::layOutMore() {
    std::vector<engine::ObjectRef>& panel = panels_[static_cast<int>(Panel::More)];
    panel.push_back(engine::Scene::ref(
        make("Ed_Panel", "editor_panel", kPanelAt, kPanelScale, kPanelLayer, engine::Vec2{5.76f, 8.0f})));
    panel.push_back(engine::Scene::ref(make("Ed_More_title", "", {0.0f, kTitleY}, 1.0f, kPanelLayer, {}, " ", 0.3f)));
    int i = 0;
    for (const Tool& tool : kMore) {
        // Even indices go left and odd ones right: index 3 lands at x = 1.4, y = 3.75 - 0.9 =
        // 2.85.
        const engine::Vec2 at{i % 2 == 0 ? -1.4f : 1.4f, 3.75f - 0.9f * static_cast<float>(i / 2)};
        // In a browser Copy copies the page's link to the map, which opens it (editor/Sharing.h).
        const bool link = std::string(tool.name) == "Ed_Copy" && engine().device().pageAddress();
        engine::GameObject* made =
            make(tool.name, "btn_wide", at, 1.0f, kPanelLayer + 1, kWideButton, link ? "COPY LINK" : tool.caption);
        // Advances before the test below, so a button that is taken away leaves its place empty
        // and the later ones keep theirs.
        ++i;
        const auto* action = shareAction(tool.name);
        // A null action means an ordinary menu button, which stays. A share button with an empty
        // action is destroyed and never enters the panel's list, so open cannot bring it back.
        if (action && !*action) {
            scene().destroy(*made);  // nothing keeps levels or reaches a clipboard in this program
            continue;
        }
        panel.push_back(engine::Scene::ref(made));
    }
}

void Editor::layOutKeys() {
    std::vector<engine::ObjectRef>& panel = panels_[static_cast<int>(Panel::Keys)];
    panel.push_back(engine::Scene::ref(
        make("Ed_Panel", "editor_panel", kPanelAt, kPanelScale, kPanelLayer, engine::Vec2{5.76f, 8.0f})));
    panel.push_back(engine::Scene::ref(make("Ed_Keys_title", "", {0.0f, kTitleY}, 1.0f, kPanelLayer, {}, " ", 0.3f)));
    std::vector<std::pair<std::string, std::string>> keys;  // name, caption
    // The character itself ends the object's name, and press reads it back from there, so adding a
    // key takes only a new character in kKeys. The space, delete and OK keys have word names,
    // which press handles separately.
    for (const char* k = kKeys; *k; ++k) keys.emplace_back(std::string("Ed_Key_") + *k, std::string(1, *k));
    keys.emplace_back("Ed_Key_space", "SP");
    keys.emplace_back("Ed_Key_delete", "DEL");
    keys.emplace_back("Ed_Key_done", "OK");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Seven keys a row: the 38 characters and 3 named keys fill six rows, with OK at index 40
        // in column 5 of row 5, y = -0.35.
        const engine::Vec2 at{-2.46f + 0.82f * static_cast<float>(i % 7), 3.75f - 0.82f * static_cast<float>(i / 7)};
        const float size = keys[i].second.size() == 1 ? 0.3f : 0.18f;
        panel.push_back(engine::Scene::ref(make(keys[i].first, "btn_key", at, 1.3f, kPanelLayer + 1,
                                                engine::Vec2{0.76f, 0.76f}, keys[i].second, size, kDark)));
    }
    panel.push_back(
        engine::Scene::ref(make("Ed_Keys_close", "btn_wide", kCloseAt, 1.0f, kPanelLayer + 1, kWideButton, "CANCEL")));
}

void Editor::layOutLevels() {
    std::vector<engine::ObjectRef>& panel = panels_[static_cast<int>(Panel::Levels)];
    panel.push_back(engine::Scene::ref(
        make("Ed_Panel", "editor_panel", kPanelAt, kPanelScale, kPanelLayer, engine::Vec2{5.76f, 8.0f})));
    panel.push_back(engine::Scene::ref(
        make("Ed_Levels_title", "", {0.0f, kTitleY}, 1.0f, kPanelLayer, {}, "START FROM A COPY OF", 0.24f)));
    for (int n = 1; n <= levels::kMapCount; ++n) {
        // Levels count from 1 but places from 0, hence n - 1: level 10 takes column 1 of row 1, at
        // x = -1.75, y = 3.05.
        const engine::Vec2 at{-2.45f + 0.7f * static_cast<float>((n - 1) % 8),
                              3.8f - 0.75f * static_cast<float>((n - 1) / 8)};
        panel.push_back(engine::Scene::ref(make("Ed_Level_" + std::to_string(n), "btn_level", at, 0.8f, kPanelLayer + 1,
                                                engine::Vec2{0.62f, 0.62f}, std::to_string(n), 0.26f, "#4a2e22")));
    }
    panel.push_back(
        engine::Scene::ref(make("Ed_Levels_close", "btn_wide", kCloseAt, 1.0f, kPanelLayer + 1, kWideButton, "CLOSE")));
}

void Editor::open(Panel panel) {
    // At most one panel is open: each listed object is switched on or off by whether its panel is
    // the chosen one. Panel::None matches no list, so it closes them all. For the palette this
    // briefly turns on the items of every group; the forced redraw then lets showPalette narrow
    // them to the current tab.
    open_ = panel;
    for (int p = 1; p < 5; ++p)
        for (engine::ObjectRef ref : panels_[p])
            if (engine::GameObject* object = scene().get(ref)) object->setActive(p == static_cast<int>(panel));
    // Typing works on a copy of the name. Only the OK key hands it to the session, so CANCEL or
    // the back key drops the changes.
    if (panel == Panel::Keys) typed_ = session().design().name;
    drawn_ = -1;  // the panel's captions follow the map
}

void Editor::update() {
    // Input goes first so that its effects show in the same update: a check started by a touch
    // gets its first slice below, and a changed map is redrawn by the last line.
    if (engine().input().backPressed()) back();
    touches();
    if (mode_ == Mode::Checking) checkStep();
    // Redraws once when the message's time runs out; otherwise the old words would stay until the
    // map changed.
    if (tellFrames_ > 0 && --tellFrames_ == 0) drawn_ = -1;
    if (drawn_ != session().revision()) refresh();
}

void Editor::touches() {
    engine::Input& input = engine().input();
    for (int i = 0; i < input.touchCount(); ++i) {
        const engine::Touch& touch = input.touch(i);
        const engine::Vec2 world = scene().camera().screenToWorld(touch.position);
        if (touch.phase == engine::TouchPhase::Began) {
            const engine::RaycastHit hit = engine::raycastTouch(scene(), touch);
            if (!hit) continue;
            const std::string& name = hit.collider->gameObject().name();
            if (name == "Ed_Grid") {
                if (mode_ != Mode::Edit) continue;  // the map stays as the check sees it
                const std::optional<Cell> cell = cellAt(world);
                // One finger paints at a time. While strokeFinger_ is set, another finger landing
                // on the grid is ignored, though it can still press buttons.
                if (strokeFinger_ || !cell) continue;
                strokeFinger_ = touch.fingerId;
                // Opens the stroke before the first cell is painted, so that cell belongs to it;
                // the matching endStroke comes when this same finger lifts.
                session().beginStroke();
                last_ = *cell;
                paintAt(*cell);
            } else {
                press(name);
            }
            continue;
        }
        if (!strokeFinger_ || touch.fingerId != *strokeFinger_) continue;
        // Off the grid nothing is painted and last_ stays put, so a finger that leaves and comes
        // back draws a line from the last cell it painted to the one where it re-enters.
        if (touch.phase == engine::TouchPhase::Moved)
            if (const std::optional<Cell> cell = cellAt(world)) {
                paintLine(last_, *cell);
                last_ = *cell;
            }
        if (touch.phase == engine::TouchPhase::Ended) {
            strokeFinger_.reset();
            session().endStroke();
        }
    }
}

void Editor::paintAt(Cell cell) {
    const float current =
        session().design().cells[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)];
    const PaletteItem* item = itemNamed(session().brush());
    // No item for the brush name means the eraser, which paints code 0. Otherwise codeFor is given
    // the cell's present code as well, so the result may depend on what is already there.
    const int code = item ? codeFor(*item, static_cast<int>(current)) : 0;
    // Only a cell the session accepted is remembered; showStatus uses it to pick which fault to
    // report first.
    if (session().paint(cell.row, cell.column, code)) lastPainted_ = cell;
}

void Editor::paintLine(Cell from, Cell to) {
    // Every cell the finger passed over since the last frame, however fast it went.
    const int steps = std::max(std::abs(to.row - from.row), std::abs(to.column - from.column));
    for (int k = 1; k <= steps; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(steps);
        paintAt(
            {static_cast<int>(std::lround(static_cast<float>(from.row) + t * static_cast<float>(to.row - from.row))),
             static_cast<int>(
                 std::lround(static_cast<float>(from.column) + t * static_cast<float>(to.column - from.column)))});
    }
}

void Editor::feedback() {
    const engine::SettingsStore& store = engine().store();
    game::buttonFeedback(engine(), audiol, But, storedSwitch(store, game::kSong, game::kSongDefault),
                         storedSwitch(store, game::kVibro, game::kVibroDefault));
}

void Editor::press(const std::string& name) {
    // Touches between a panel's buttons land on its background and end here, with no sound, action
    // or redraw.
    if (name == "Ed_Panel" || startsWith(name, "Ed_Status")) return;
    feedback();
    EditorSession& s = session();
    // The order of the tests matters where names share a beginning: Ed_Key_done and Ed_Key_delete
    // must come before the general Ed_Key_ case, which would type their endings as text. The
    // offsets passed to atoi and substr are the prefix lengths, so "Ed_Level_12" read from 9 gives
    // 12.
    if (name == "Ed_Brush") open(open_ == Panel::Palette ? Panel::None : Panel::Palette);
    else if (name == "Ed_Erase") s.setBrush("");
    else if (name == "Ed_Undo") s.undo();
    else if (name == "Ed_Redo") s.redo();
    else if (name == "Ed_Play") {
        // Asked again here because refresh only fades the button; a faded one still takes touches.
        if (s.faults().empty()) play(engine(), s.design());
        else tell("MEND THE FRAMED CELLS FIRST: A MAP THAT BREAKS A RULE CANNOT BE PLAYED");
    } else if (name == "Ed_Check") startCheck();
    else if (name == "Ed_Check_cancel") {
        if (check_) check_->cancel();
    } else if (name == "Ed_Watch") {
        if (report_.stage == levels::CheckStage::Cleared) watch(engine(), s.design(), report_);
    } else if (name == "Ed_Check_ok") {
        mode_ = Mode::Edit;
        showMode();
    } else if (name == "Ed_More") open(open_ == Panel::More ? Panel::None : Panel::More);
    else if (startsWith(name, "Ed_Tab_")) tab_ = std::atoi(name.c_str() + 7);
    else if (startsWith(name, "Ed_Item_")) {
        // The item's name follows the prefix and is itself the brush name that itemNamed looks up.
        s.setBrush(name.substr(8));
        open(Panel::None);
    } else if (name == "Ed_Rename") open(Panel::Keys);
    else if (name == "Ed_Look") s.setStyle((s.design().style + 1) % levels::kMapStyles);
    else if (name == "Ed_Open") open(Panel::Levels);
    else if (name == "Ed_Clear") {
        s.clear();
        open(Panel::None);
    } else if (name == "Ed_Main_menu") engine().loadScene("Main");
    else if (name == "Ed_Palette_close" || name == "Ed_More_close" || name == "Ed_Keys_close" ||
             name == "Ed_Levels_close")
        open(Panel::None);
    else if (startsWith(name, "Ed_Level_")) {
        s.open(levels::builtInDesign(std::atoi(name.c_str() + 9)));
        // The remembered cell belongs to the map just replaced and must not steer which of the new
        // map's faults is shown.
        lastPainted_.reset();
        open(Panel::None);
    } else if (name == "Ed_Key_done") {
        s.setName(typed_);
        open(Panel::More);
    } else if (name == "Ed_Key_delete") {
        if (!typed_.empty()) typed_.pop_back();
    } else if (startsWith(name, "Ed_Key_")) {
        const std::string key = name == "Ed_Key_space" ? " " : name.substr(7);
        // Tests the whole name as it would become, so a key that would make it invalid does
        // nothing.
        if (levels::isMapName(typed_ + key)) typed_ += key;
    } else if (const auto* action = shareAction(name); action && *action) {
        (*action)(engine());
    }
    drawn_ = -1;
}

void Editor::back() {
    feedback();
    // Undoes one layer per press: an open panel closes first, then a running check is cancelled,
    // and only then does the editor leave for the main menu.
    if (open_ != Panel::None) open(Panel::None);
    else if (mode_ == Mode::Checking && check_) check_->cancel();
    else engine().loadScene("Main");
    drawn_ = -1;
}

void Editor::startCheck() {
    if (!check_) return;
    if (!session().faults().empty()) {
        tell("MEND THE FRAMED CELLS FIRST: ONLY A MAP THAT KEEPS THE RULES CAN BE CHECKED");
        return;
    }
    // Panels close first, as the bar gives way to the cancel button while the check runs.
    open(Panel::None);
    check_->start(session().design(), kCheckBudget);
    mode_ = Mode::Checking;
    // A first report with no working time replaces the last run's, which the status lines would
    // otherwise still show.
    report_ = check_->poll(0.0);
    showMode();
}

void Editor::checkStep() {
    // Mode::Checking is entered only in startCheck, after check_ was found, so it is not tested
    // here. Cancelling also finishes here: cancel() leaves the mode alone, and the next report
    // with the stage Cancelled returns the screen to editing.
    report_ = check_->poll(kCheckSliceMs);
    if (report_.over()) {
        if (report_.stage == levels::CheckStage::Cancelled) {
            mode_ = Mode::Edit;
            tell("CHECK CANCELLED");
        } else {
            mode_ = Mode::Answer;
            // Kept in the session so that layOut can restore it after the scene has been left and
            // loaded again.
            session().keepCheck(report_);
        }
        showMode();
    }
    drawn_ = -1;  // the status lines follow the check
}

void Editor::showMode() {
    // Derives what is visible from mode_ and report_ alone, so both must be set before the call.
    // Objects are looked up including inactive ones, since those hidden by an earlier call must be
    // found to be shown again; a bar without Ed_Check is tolerated.
    const bool edit = mode_ == Mode::Edit;
    for (const char* name :
         {"Ed_Brush", "Ed_Brush_icon", "Ed_Erase", "Ed_Undo", "Ed_Redo", "Ed_Play", "Ed_Check", "Ed_More"})
        if (engine::GameObject* object = scene().findIncludingInactive(name)) object->setActive(edit);
    const bool cleared = mode_ == Mode::Answer && report_.stage == levels::CheckStage::Cleared;
    auto show = [this](const char* name, bool shown, std::optional<engine::Vec2> at = {}) {
        engine::GameObject* object = scene().findIncludingInactive(name);
        if (!object) return;
        object->setActive(shown);
        if (at) object->setPosition({at->x, at->y, 0.0f});
    };
    show("Ed_Check_cancel", mode_ == Mode::Checking);
    show("Ed_Watch", cleared);
    // Stands right of the watch button after a clear, and in the middle when it is alone.
    show("Ed_Check_ok", mode_ == Mode::Answer, engine::Vec2{cleared ? 1.4f : 0.0f, kBarY});
    // The skull needs a death position, so it appears only for a failed check whose best try died;
    // otherwise no position is computed and the object stays where it was.
    const bool died = mode_ == Mode::Answer && report_.stage == levels::CheckStage::NoClear && report_.died;
    show("Ed_Death", died, died ? std::optional<engine::Vec2>(grid_->onGrid({report_.x, report_.y})) : std::nullopt);
    drawn_ = -1;
}

void Editor::tell(const std::string& message) {
    told_ = message;
    tellFrames_ = kTellFrames;
    drawn_ = -1;
}

void Editor::refresh() {
    EditorSession& s = session();
    // Recorded before drawing, so later updates skip the work until the revision moves or drawn_
    // is reset to -1.
    drawn_ = s.revision();
    grid_->show(s.design(), s.faults());
    showBrush();
    showPalette();
    showStatus();
    auto caption = [this](const char* name, const std::string& text) {
        if (engine::GameObject* object = scene().findIncludingInactive(name); object && object->text())
            object->text()->setText(text);
    };
    caption("Ed_More_title", s.design().name.empty() ? "NO NAME" : s.design().name);
    caption("Ed_Look", std::string("LOOK: ") + lookName(s.design().style));
    // The underscore serves as the typing cursor.
    caption("Ed_Keys_title", typed_ + "_");
    auto dim = [this](const char* name, bool available) {
        if (engine::GameObject* object = scene().find(name); object && object->sprite())
            object->sprite()->setAlpha(available ? 1.0f : kUnavailable);
    };
    dim("Ed_Undo", s.canUndo());
    dim("Ed_Redo", s.canRedo());
    dim("Ed_Play", s.faults().empty());
    dim("Ed_Check", s.faults().empty());
}

void Editor::showBrush() {
    // A null item means erasing: the erase button lights up, the brush slot goes plain and its
    // icon is emptied.
    const PaletteItem* item = itemNamed(session().brush());
    if (engine::GameObject* slot = scene().find("Ed_Brush"); slot && slot->sprite())
        slot->sprite()->setSprite(item ? "editor_slot_on" : "editor_slot");
    if (engine::GameObject* erase = scene().find("Ed_Erase"); erase && erase->sprite())
        erase->sprite()->setSprite(item ? "btn_erase" : "btn_erase_on");
    if (engine::GameObject* icon = scene().find("Ed_Brush_icon"); icon && icon->sprite()) {
        icon->sprite()->setSprite(item ? grid_->pictureOf(fieldOf(*item)).sprite : "");
        // Shrinks the palette's icon size to fit the bar's slot: an icon of 1.0 becomes 0.95 * 0.6
        // = 0.57.
        if (item) icon->sprite()->setScale(item->icon * kBarScale * 0.6f);
    }
}

void Editor::showPalette() {
    const std::string& brush = session().brush();
    for (int g = 0; g < kGroups; ++g)
        if (engine::GameObject* tab = scene().findIncludingInactive("Ed_Tab_" + std::to_string(g));
            tab && tab->sprite())
            tab->sprite()->setSprite(g == tab_ ? "btn_tab_on" : "btn_tab");
    for (const PaletteItem& item : palette()) {
        // Both conditions are needed: open turns on all groups at once, and without the panel test
        // this redraw would show items while the palette is closed.
        const bool shown = open_ == Panel::Palette && static_cast<int>(item.group) == tab_;
        for (const char* prefix : {"Ed_Item_", "Ed_Icon_"}) {
            engine::GameObject* object = scene().findIncludingInactive(prefix + std::string(item.name));
            if (!object || !object->sprite()) continue;
            object->setActive(shown);
            // Converted to a string so that the characters are compared, not the addresses of two
            // literals.
            if (prefix == std::string("Ed_Item_"))
                object->sprite()->setSprite(brush == item.name ? "editor_slot_on" : "editor_slot");
            else object->sprite()->setSprite(grid_->pictureOf(fieldOf(item)).sprite);
        }
    }
}

void Editor::showStatus() {
    const std::vector<levels::MapFault>& faults = session().faults();
    std::vector<std::string> lines;
    // A message told takes precedence over a check's report, and that over the map's faults, so a
    // message hides the others until its frames run out.
    if (tellFrames_ > 0) {
        lines = wrap(told_, kStatusWidth);
    } else if (mode_ != Mode::Edit) {
        lines = checkLines(report_);
    } else if (faults.empty()) {
        lines = {"NO PROBLEMS: READY TO PLAY"};
    } else {
        // Prefers the first fault on the cell painted last, so the player reads about what they
        // just did; with no match the first fault in the list stands. Both the fault number and
        // the cell are shown counting from 1, and a negative row stands for a fault of the whole
        // map.
        std::size_t shown = 0;
        for (std::size_t i = 0; i < faults.size(); ++i)
            if (lastPainted_ && faults[i].row == lastPainted_->row && faults[i].column == lastPainted_->column) {
                shown = i;
                break;
            }
        const levels::MapFault& fault = faults[shown];
        const std::string where =
            fault.row < 0 ? "THE MAP"
                          : "ROW " + std::to_string(fault.row + 1) + ", COLUMN " + std::to_string(fault.column + 1);
        lines = {"PROBLEM " + std::to_string(shown + 1) + " OF " + std::to_string(faults.size()) + ": " + where};
        std::string reason = fault.reason;
        if (!reason.empty()) reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
        for (const std::string& line : wrap(reason, kStatusWidth)) lines.push_back(line);
    }
    // Writes all three lines each time, with a space for unused ones, so nothing of a longer
    // message stays behind; lines past the third are dropped.
    for (int i = 0; i < 3; ++i)
        if (engine::GameObject* line = scene().find("Ed_Status_" + std::to_string(i + 1)); line && line->text())
            line->text()->setText(i < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(i)] : " ");
}

}  // namespace editor
