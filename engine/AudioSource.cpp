/*
 * Passes a clip's name to the engine's audio, reached through owner, scene and engine.
 */
#include "engine/AudioSource.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

void AudioSource::playOneShot(const ClipRef& clip) {
    if (clip) owner_->scene().engine().audio().play(clip.name);
}

}  // namespace engine
