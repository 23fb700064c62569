/*
 * Plays a click and vibrates the device, each only when its switch is exactly 1; the shorter
 * overload reads both switches from the settings store and passes them on.
 */
#include "game/ButtonFeedback.h"

#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/SettingsStore.h"
#include "game/SettingsKeys.h"

namespace game {

void buttonFeedback(engine::Engine& engine, engine::AudioSource* audio, const engine::ClipRef& click, int isSong,
                    int vibro) {
    // A null `audio` skips the sound but not the vibration.
    if (isSong == 1 && audio) audio->playOneShot(click);
    if (vibro == 1) engine.device().vibrate();
}

namespace {

// The fallback covers only a missing key; a stored 0 stays 0.
int storedSwitch(const engine::SettingsStore& store, const char* key, int fallback) {
    return store.has(key) ? store.get(key) : fallback;
}

}  // namespace

void buttonFeedback(engine::Engine& engine, engine::AudioSource* audio, const engine::ClipRef& click) {
    const engine::SettingsStore& store = engine.store();
    buttonFeedback(engine, audio, click, storedSwitch(store, kSong, kSongDefault),
                   storedSwitch(store, kVibro, kVibroDefault));
}

}  // namespace game
