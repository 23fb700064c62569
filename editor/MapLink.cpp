/*
 * Decodes the code a link carried when the scene starts, then shows either the design's name with
 * play and edit buttons, or the reason for the refusal with a way to the menu. The one decode
 * leaves its result in good and design_, which both the layout and the tap handling read. Since it
 * runs in start, give has to set Code before that.
 */
#include "editor/MapLink.h"

#include <array>

#include "editor/Opening.h"
#include "editor/WrappedLines.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/ButtonFeedback.h"
#include "game/TouchTest.h"
#include "levels/MapCode.h"

namespace editor {

namespace {

constexpr std::array<const char*, 3> kLines = {"Link_Line_1", "Link_Line_2", "Link_Line_3"};
// Characters of a message line at its size across the screen, with a margin.
constexpr std::size_t kLineWidth = 26;

void show(engine::Scene& scene, const char* name, bool shown) {
    if (engine::GameObject* object = scene.findIncludingInactive(name)) object->setActive(shown);
}

void write(engine::Scene& scene, const char* name, const std::string& text) {
    if (engine::GameObject* object = scene.findIncludingInactive(name); object && object->text())
        object->text()->setText(text);
}

// Changes only a first letter from a to z; an empty text or another first character comes back as
// it was.
std::string capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

}  // namespace

void MapLink::fields(engine::FieldVisitor& v) {
    HOPSHOT_FIELD(v, Public, But);
    HOPSHOT_FIELD(v, Public, Code);
    HOPSHOT_FIELD(v, Private, audiol);
    HOPSHOT_FIELD(v, Private, hit);
    HOPSHOT_FIELD(v, Private, good);
    HOPSHOT_FIELD(v, Private, message);
}

void MapLink::onCreate() { audiol = gameObject().audio(); }

void MapLink::start() {
    engine::Scene& s = scene();
    try {
        // good is set after decodeMap returns, so a throw leaves it false and the refusal layout
        // follows.
        design_ = levels::decodeMap(Code);
        good = true;
    } catch (const levels::MapCodeError& e) {
        message = capitalised(e.what()) + ".";
    }
    write(s, "Link_Title", good ? "A LEVEL FOR YOU" : "NO LEVEL IN THIS LINK");
    write(s, "Link_Name", design_.name);
    const std::vector<std::string> lines = wrappedLines(message, kLineWidth, kLines.size());
    // Every line object is set on each pass: with two wrapped lines, the third is emptied and
    // hidden.
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        write(s, kLines[i], i < lines.size() ? lines[i] : "");
        show(s, kLines[i], i < lines.size());
    }
    show(s, "Link_Name", good);
    show(s, "Link_Play", good);
    show(s, "Link_Edit", good);
    show(s, "Link_Menu", !good);
}

void MapLink::update() {
    game::touchTest(engine(), scene(), hit, [this](const std::string& name) {
        // Play and edit need a good code as well as the name. A tap on anything else returns
        // before the click is given.
        const bool play = name == "Link_Play" && good;
        const bool edit = name == "Link_Edit" && good;
        const bool menu = name == "Link_Menu" || name == "Link_Back";
        if (!play && !edit && !menu) return;
        game::buttonFeedback(engine(), audiol, But);
        if (play) playDesign(engine(), design_, "Main");
        else if (edit) editDesign(engine(), design_, {});
        else engine().loadScene("Main");
    });
}

void MapLink::give(engine::Scene& scene, const std::string& code) {
    if (engine::GameObject* object = scene.find("MapLink"))
        if (MapLink* link = object->behaviour<MapLink>()) link->Code = code;
}

}  // namespace editor
