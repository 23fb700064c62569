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

/// The same answer with the sound and vibration switches as the store holds them now (on while a switch
/// was never written), reading without writing: for screens that keep no switch of their own.
void buttonFeedback(engine::Engine& engine, engine::AudioSource* audio, const engine::ClipRef& click);

}  // namespace game
