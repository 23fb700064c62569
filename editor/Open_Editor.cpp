/*
 * Answers a touch on its own object with the button feedback and then loads the editor's scene.
 */
#include "editor/Open_Editor.h"

#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/SettingsStore.h"
#include "game/ButtonFeedback.h"
#include "game/SettingsKeys.h"
#include "game/TouchTest.h"

namespace editor {

void Open_Editor::fields(engine::FieldVisitor& v) {
    HOPSHOT_FIELD(v, Private, audiol);
    HOPSHOT_FIELD(v, Private, hit);
    HOPSHOT_FIELD(v, Public, But);
}

void Open_Editor::onCreate() { audiol = gameObject().audio(); }

void Open_Editor::update() {
    game::touchTest(engine(), scene(), hit, [this](const std::string& name) {
        // The touch test reports the name of whatever was touched, so the button picks out its own
        // by its object's name.
        if (name != gameObject().name()) return;
        // A switch that has no stored value yet falls back to its default.
        const engine::SettingsStore& store = engine().store();
        // The switches as they are now: the menu may have turned one since it started.
        game::buttonFeedback(engine(), audiol, But,
                             store.has(game::kSong) ? store.get(game::kSong) : game::kSongDefault,
                             store.has(game::kVibro) ? store.get(game::kVibro) : game::kVibroDefault);
        engine().loadScene("Editor");
    });
}

}  // namespace editor
