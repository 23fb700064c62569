#include "app/WindowInput.h"

#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/sdl/LocalAdService.h"
#include "engine/sdl/SdlRenderer.h"

namespace app {

namespace {

bool isBackKey(SDL_Keycode key) { return key == SDLK_ESCAPE || key == SDLK_AC_BACK; }

}  // namespace

std::string WindowInput::shortcutButton(SDL_Keycode key) {
    switch (key) {
        case SDLK_SPACE: return "But_Jump";
        case SDLK_x: return "But_Attack";
        case SDLK_z:
        case SDLK_LEFT:
        case SDLK_RIGHT:
        case SDLK_UP:
        case SDLK_DOWN: return "But_Run";
        case SDLK_p: return "But_Pause";
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return "But_Play";
        default: return {};
    }
}

WindowInput::Action WindowInput::handle(const SDL_Event& event, float pixelScale, engine::Vec2 output) {
    engine::Input& input = engine_.input();
    lifecycle_.handle(event);
    switch (event.type) {
        case SDL_QUIT: return Action::Quit;
        case SDL_WINDOWEVENT:
            return event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ? Action::Resized : Action::None;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                press(kMouseFinger, engine::Vec2{static_cast<float>(event.button.x), static_cast<float>(event.button.y)} * pixelScale);
            return Action::None;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID && (event.motion.state & SDL_BUTTON_LMASK))
                input.moveTouch(kMouseFinger, engine::Vec2{static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)} * pixelScale);
            return Action::None;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) input.releaseTouch(kMouseFinger);
            return Action::None;
        case SDL_FINGERDOWN:
            press(fingerFor(event.tfinger.fingerId), {event.tfinger.x * output.x, event.tfinger.y * output.y});
            return Action::None;
        case SDL_FINGERMOTION:
            input.moveTouch(fingerFor(event.tfinger.fingerId), {event.tfinger.x * output.x, event.tfinger.y * output.y});
            return Action::None;
        case SDL_FINGERUP:
            input.releaseTouch(fingerFor(event.tfinger.fingerId));
            fingers_.erase(event.tfinger.fingerId);
            return Action::None;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) return Action::ToggleFullScreen;
            key(event.key);
            return Action::None;
        case SDL_KEYUP: key(event.key); return Action::None;
        default: return Action::None;
    }
}

void WindowInput::press(int finger, engine::Vec2 screen) {
    if (!ads_.blocking()) return engine_.input().pressTouch(finger, screen);
    const SDL_Rect skip = engine::SdlRenderer::skipButton(engine::SdlRenderer::gameArea(engine_.scene()));
    const SDL_Point at{static_cast<int>(screen.x), static_cast<int>(screen.y)};
    if (SDL_PointInRect(&at, &skip)) ads_.skip();
}

void WindowInput::key(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    if (event.type == SDL_KEYUP) {
        if (auto held = keysDown_.find(code); held != keysDown_.end()) {
            engine_.input().releaseTouch(held->second);
            keysDown_.erase(held);
        }
        return;
    }
    if (event.repeat || ads_.blocking() || !engine_.hasScene()) return;
    if (isBackKey(code)) return engine_.input().pressBack();
    const std::string name = shortcutButton(code);
    if (name.empty() || keysDown_.count(code)) return;
    engine::GameObject* button = engine_.scene().find(name);
    if (!button || !button->shown()) return;
    const engine::Vec2 at = button->collider() ? button->collider()->worldCenter() : button->position().xy();
    const int finger = nextFinger_++;
    keysDown_.emplace(code, finger);
    engine_.input().pressTouch(finger, engine_.scene().camera().worldToScreen(at));
}

int WindowInput::fingerFor(SDL_FingerID id) {
    auto [it, inserted] = fingers_.emplace(id, nextFinger_);
    if (inserted) ++nextFinger_;
    return it->second;
}

}  // namespace app
