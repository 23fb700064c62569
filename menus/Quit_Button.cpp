/*
 * Closes the game when its own object is touched, and takes itself off the screen at start where
 * quitting does not apply.
 */
#include "menus/Quit_Button.h"

#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "game/ButtonFeedback.h"
#include "game/TouchTest.h"

namespace menus {

void Quit_Button::fields(engine::FieldVisitor& v) {
    HOPSHOT_FIELD(v, Private, audiol);
    HOPSHOT_FIELD(v, Private, hit);
    HOPSHOT_FIELD(v, Public, But);
}

void Quit_Button::onCreate() { audiol = gameObject().audio(); }

void Quit_Button::start() {
    const engine::DeviceServices& device = engine().device();
    // Android is tested on its own, so the button is hidden there whatever canQuit() answers.
    if (device.isAndroid() || !device.canQuit()) gameObject().setActive(false);
}

void Quit_Button::update() {
    // The callback receives a touched object's name, so names other than this button's own are
    // ignored.
    game::touchTest(engine(), scene(), hit, [this](const std::string& name) {
        if (name != gameObject().name()) return;
        // The switches as they are now: the menu may have turned one since it started.
        game::buttonFeedback(engine(), audiol, But);
        engine().device().quit();
    });
}

}  // namespace menus
