#include "game/ButtonFeedback.h"

#include "engine/AudioSource.h"
#include "engine/Engine.h"

namespace game {

void buttonFeedback(engine::Engine& engine, engine::AudioSource* audio, const engine::ClipRef& click, int isSong,
                    int vibro) {
    if (isSong == 1 && audio) audio->playOneShot(click);
    if (vibro == 1) engine.device().vibrate();
}

}  // namespace game
