/*
 * Routes SDL events to the engine's touch input or, while an advert blocks the game, to the
 * advert's skip button. Pointers go through press, move and release. Keys and pad controls become
 * a source number: begin turns it into a touch on an on-screen button, and end finds that touch
 * again by the same number. held_ and skipBy_ remember what a source started, so its release ends
 * the right thing even when the scene or the advert has changed in between.
 */
#include "app/WindowInput.h"

#include <initializer_list>

#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/sdl/LocalAdService.h"
#include "engine/sdl/SdlRenderer.h"
#include "player/Character.h"

namespace app {

namespace {

// Sources of held presses: keys are their key code; pad buttons and stick sides are marked above them.
constexpr std::int64_t kPadButton = std::int64_t{1} << 40;
constexpr std::int64_t kPadStick = std::int64_t{2} << 40;
constexpr std::int64_t kPointer = std::int64_t{3} << 40;  // a finger or the mouse, by its finger id
// How far the left stick leans before it counts as left or right, and how far back it must come.
constexpr Sint16 kStickLean = 16000;
// The gap between the two values stops a stick near one threshold from flickering: after 16500 has
// counted as right, 12000 still does, and 7999 centres it.
constexpr Sint16 kStickCentre = 8000;

// Packs three values into one number: the control in the low 8 bits, the pad above it, the kind
// from bit 40 up. Button 3 on pad 1 gives kPadButton + 256 + 3. The unsigned cast keeps a negative
// pad id from spreading its sign over the kind bits.
std::int64_t padSource(std::int64_t kind, SDL_JoystickID pad, int which) {
    return kind | (static_cast<std::int64_t>(static_cast<std::uint32_t>(pad)) << 8) | which;
}

bool quitKeys(const SDL_KeyboardEvent& event) { return event.keysym.sym == SDLK_q && (event.keysym.mod & KMOD_CTRL); }

}  // namespace

WindowInput::Action WindowInput::handle(const SDL_Event& event, float pixelScale, engine::Vec2 output) {
    // The lifecycle sees the event before the switch, whose cases return at once.
    lifecycle_.handle(event);
    switch (event.type) {
        case SDL_QUIT: return Action::Quit;
        case SDL_WINDOWEVENT:
            return event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ? Action::Resized : Action::None;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                press(
                    kMouseFinger,
                    engine::Vec2{static_cast<float>(event.button.x), static_cast<float>(event.button.y)} * pixelScale);
            return Action::None;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID && (event.motion.state & SDL_BUTTON_LMASK))
                move(kMouseFinger,
                     engine::Vec2{static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)} * pixelScale);
            return Action::None;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                release(kMouseFinger);
            return Action::None;
        case SDL_FINGERDOWN:
            // SDL gives finger positions as fractions of the window, so 0.5 across an output 1280
            // wide is pixel 640. Mouse positions are window coordinates and take pixelScale
            // instead.
            press(fingerFor(event.tfinger.fingerId), {event.tfinger.x * output.x, event.tfinger.y * output.y});
            return Action::None;
        case SDL_FINGERMOTION:
            move(fingerFor(event.tfinger.fingerId), {event.tfinger.x * output.x, event.tfinger.y * output.y});
            return Action::None;
        case SDL_FINGERUP:
            // Released before the erase: afterwards fingerFor would hand out a new number that was
            // never pressed.
            release(fingerFor(event.tfinger.fingerId));
            fingers_.erase(event.tfinger.fingerId);
            return Action::None;
        case SDL_KEYDOWN:
        case SDL_KEYUP: return key(event.key);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: padButton(event.cbutton); return Action::None;
        case SDL_CONTROLLERAXISMOTION: padAxis(event.caxis); return Action::None;
        case SDL_CONTROLLERDEVICEREMOVED: padGone(event.cdevice.which); return Action::None;
        default: return Action::None;
    }
}

std::string WindowInput::buttonFor(GameAction action) const {
    auto firstShown = [this](std::initializer_list<const char*> names) -> std::string {
        for (const char* name : names)
            if (shown(name)) return name;
        return {};
    };
    // Which way the hero faces: the reverse button turns him only when he faces the other way.
    auto facesLeft = [this] {
        // Without a scene, a Character object or its behaviour the answer is empty, which equals
        // neither true nor false, so Left and Right both find no button.
        engine::GameObject* hero = engine_.hasScene() ? engine_.scene().find("Character") : nullptr;
        const player::Character* character = hero ? hero->behaviour<player::Character>() : nullptr;
        return character ? std::optional<bool>(character->directionInput == -1) : std::nullopt;
    };
    switch (action) {
        case GameAction::Jump: return firstShown({"But_Jump"});
        case GameAction::Fire: return firstShown({"But_Attack"});
        case GameAction::Reverse: return firstShown({"But_Run"});
        // With directionInput at -1 the hero faces left: Left gives an empty name, and Right gives
        // But_Run if it is shown.
        case GameAction::Left: return facesLeft() == false ? firstShown({"But_Run"}) : std::string();
        case GameAction::Right: return facesLeft() == true ? firstShown({"But_Run"}) : std::string();
        case GameAction::Pause: return firstShown({"But_Pause"});
        case GameAction::Play: return firstShown({"But_Play"});
        case GameAction::Back:
            // Tested first, so back resumes while the pause panel is up; if But_Play is not shown
            // then, the result is empty and the other two are not tried.
            if (shown("Bar_Pause")) return firstShown({"But_Play"});
            return firstShown({"But_Pause", "But_Exit"});
    }
    return {};
}

void WindowInput::press(int finger, engine::Vec2 screen) {
    // While an advert blocks, a press never starts a touch in the game, and one beside the skip
    // button does nothing.
    if (!ads_.blocking()) return engine_.input().pressTouch(finger, screen);
    if (onSkip(screen)) holdSkip(kPointer | finger);
}

void WindowInput::move(int finger, engine::Vec2 screen) {
    // The engine is told even during an advert, because the touch may have begun before it came
    // up. moveOnSkip ignores a pointer that does not hold the skip button.
    engine_.input().moveTouch(finger, screen);
    moveOnSkip(kPointer | finger, onSkip(screen));
}

void WindowInput::release(int finger) {
    engine_.input().releaseTouch(finger);
    releaseSkip(kPointer | finger);
}

void WindowInput::holdSkip(std::int64_t source) {
    // The first source down owns the button until it comes up. Another press meanwhile is ignored,
    // so its release cannot skip.
    if (!ads_.skippable() || skipBy_) return;
    skipBy_ = source;
    ads_.holdSkip(true);
}

void WindowInput::moveOnSkip(std::int64_t source, bool on) {
    if (skipBy_ == source) ads_.holdSkip(on);
}

void WindowInput::releaseSkip(std::int64_t source) {
    if (skipBy_ != source) return;
    skipBy_.reset();
    // skipHeld has to be asked before holdSkip(false) lets the button up. A pointer that slid off
    // was already reported by moveOnSkip, so letting go there does not skip.
    if (ads_.skipHeld()) ads_.skip();
    ads_.holdSkip(false);
}

bool WindowInput::onSkip(engine::Vec2 screen) const {
    const SDL_Rect skip = engine::SdlRenderer::skipButton(engine::SdlRenderer::gameArea(engine_.scene()));
    const SDL_Point at{static_cast<int>(screen.x), static_cast<int>(screen.y)};
    return SDL_PointInRect(&at, &skip);
}

WindowInput::Action WindowInput::key(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    // Key-up comes before the shortcuts, so letting go of Q with Ctrl still down ends its touch
    // instead of quitting.
    if (event.type == SDL_KEYUP) {
        end(code);
        return Action::None;
    }
    // Tested ahead of the bindings, so Ctrl+Q quits whatever Q is bound to.
    if (quitKeys(event)) return Action::Quit;
    // A held key sends repeats; dropping them makes F11 toggle once per press.
    if (code == SDLK_F11) return event.repeat ? Action::None : Action::ToggleFullScreen;
    if (event.repeat) return Action::None;
    if (const std::optional<GameAction> action = bindings_.action(code)) begin(code, *action);
    return Action::None;
}

void WindowInput::padButton(const SDL_ControllerButtonEvent& event) {
    const std::int64_t source = padSource(kPadButton, event.which, event.button);
    // Ended by source, not by action: the buttons shown may have changed since A or B went down,
    // yet the touch it began is the one lifted.
    if (event.type == SDL_CONTROLLERBUTTONUP) return end(source);
    // On an advert B stands for its skip button, as the back action does.
    if (ads_.blocking() && event.button == SDL_CONTROLLER_BUTTON_B) return holdSkip(source);
    switch (event.button) {
        case SDL_CONTROLLER_BUTTON_A:
            // A jumps in a level and plays where a play button is shown instead.
            return begin(source, shown("But_Jump") ? GameAction::Jump : GameAction::Play);
        case SDL_CONTROLLER_BUTTON_X: return begin(source, GameAction::Fire);
        // B fires in a level and goes back where no fire button is shown instead.
        case SDL_CONTROLLER_BUTTON_B: return begin(source, shown("But_Attack") ? GameAction::Fire : GameAction::Back);
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return begin(source, GameAction::Left);
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return begin(source, GameAction::Right);
        case SDL_CONTROLLER_BUTTON_START: return begin(source, GameAction::Pause);
        case SDL_CONTROLLER_BUTTON_BACK: return begin(source, GameAction::Back);
        default: return;
    }
}

void WindowInput::padAxis(const SDL_ControllerAxisEvent& event) {
    if (event.axis != SDL_CONTROLLER_AXIS_LEFTX) return;
    // A pad not seen before gets an entry of 0, centred.
    int& side = stickSide_[event.which];
    int now = side;
    if (event.value <= -kStickLean) now = -1;
    else if (event.value >= kStickLean) now = 1;
    else if (event.value > -kStickCentre && event.value < kStickCentre) now = 0;
    if (now == side) return;
    // side + 1 makes left control 0 and right control 2. A swing straight from right to left ends
    // source 2 before it begins source 0, so the two directions are not held together.
    if (side != 0) end(padSource(kPadStick, event.which, side + 1));
    side = now;
    if (side != 0) begin(padSource(kPadStick, event.which, side + 1), side < 0 ? GameAction::Left : GameAction::Right);
}

void WindowInput::padGone(SDL_JoystickID pad) {
    // Whatever the unplugged pad held comes up with it.
    const std::int64_t first = padSource(kPadButton, pad, 0);
    const std::int64_t firstStick = padSource(kPadStick, pad, 0);
    // A pad's controls fill a block of 256 numbers, because padSource shifts the pad id by 8 bits:
    // the buttons of pad 2 lie from kPadButton + 512 to kPadButton + 767.
    for (auto it = held_.begin(); it != held_.end();) {
        const std::int64_t source = it->first;
        const bool fromPad =
            (source >= first && source < first + 256) || (source >= firstStick && source < firstStick + 256);
        if (fromPad) engine_.input().releaseTouch(it->second);
        it = fromPad ? held_.erase(it) : std::next(it);
    }
    stickSide_.erase(pad);
}

void WindowInput::begin(std::int64_t source, GameAction action) {
    if (ads_.blocking() && action == GameAction::Back) return holdSkip(source);
    // A source already held must not begin again: emplace would keep the old finger, and the newly
    // pressed one could not be lifted by end.
    if (ads_.blocking() || !engine_.hasScene() || held_.count(source)) return;
    // The Back key is a single press without a touch, so nothing goes into held_ and end has
    // nothing to lift for it.
    if (action == GameAction::Back && engine_.device().isAndroid()) return engine_.input().pressBack();
    const std::string name = buttonFor(action);
    if (name.empty()) {
        // Where no button stands for it, back is the Back key on the desktop too (the editor hears it).
        if (action == GameAction::Back) engine_.input().pressBack();
        return;
    }
    // Not null here: buttonFor returns only names that shown has just found in this scene.
    engine::GameObject* button = engine_.scene().find(name);
    const engine::Vec2 at = button->collider() ? button->collider()->worldCenter() : button->position().xy();
    const int finger = nextFinger_++;
    held_.emplace(source, finger);
    engine_.input().pressTouch(finger, engine_.scene().camera().worldToScreen(at));
}

void WindowInput::end(std::int64_t source) {
    // The source may hold the skip button, a touch, or neither. There is no test for an advert, so
    // a key held since before it came up still lifts its touch.
    releaseSkip(source);
    const auto held = held_.find(source);
    if (held == held_.end()) return;
    engine_.input().releaseTouch(held->second);
    held_.erase(held);
}

bool WindowInput::shown(const std::string& name) const {
    const engine::GameObject* object = engine_.hasScene() ? engine_.scene().find(name) : nullptr;
    return object && object->shown();
}

// Gives a finger the same number from down to up. Numbers start at 2, above the mouse's 1, and
// come from the counter that begin also uses, so fingers and keys do not share one.
int WindowInput::fingerFor(SDL_FingerID id) {
    auto [it, inserted] = fingers_.emplace(id, nextFinger_);
    if (inserted) ++nextFinger_;
    return it->second;
}

}  // namespace app
