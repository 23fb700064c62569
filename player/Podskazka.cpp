#include "player/Podskazka.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/SettingsKeys.h"
#include "game/TouchTest.h"

namespace player {

namespace {

/// The first level that a "MaxLevel" of this value or more has been cleared.
constexpr int kClearedFirstLevel = 2;
/// Seconds of play a pressed button's hint takes to fade out.
constexpr float kFadeSeconds = 0.6f;

}  // namespace

void Podskazka::fields(engine::FieldVisitor& v) {
    HOPSHOT_FIELD(v, Public, But);
    HOPSHOT_FIELD(v, Private, taught);
    HOPSHOT_FIELD(v, Private, pressed);
    HOPSHOT_FIELD(v, Private, shown);
}

void Podskazka::start() { taught = engine().store().get(game::kMaxLevel) >= kClearedFirstLevel; }

void Podskazka::update() {
    engine::SpriteRenderer* sprite = gameObject().sprite();
    const engine::GameObject* button = scene().get(But);
    if (!sprite || !button) return;
    if (!taught && !pressed) {
        engine::RaycastHit hit;
        game::touchTest(engine(), scene(), hit,
                        [&](const std::string& name) { pressed = pressed || name == button->name(); });
    }
    if (pressed) shown = std::max(0.0f, shown - engine().frameTime() / kFadeSeconds);
    sprite->setVisible(!taught && shown > 0.0f && button->shown());
    sprite->setAlpha(shown);
}

}  // namespace player
