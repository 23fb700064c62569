#pragma once

#include "engine/Refs.h"

namespace engine {
class AudioSource;
class Engine;
}  // namespace engine

namespace game {

/// A touched button's answer: the click clip once when isSong is 1, then a vibration when vibro is 1.
void buttonFeedback(engine::Engine& engine, engine::AudioSource* audio, const engine::ClipRef& click, int isSong,
                    int vibro);

}  // namespace game
