/*
 * Tests whether the key is present, not its value, so a stored 0 is returned as it is.
 */
#include "game/ReadOrInit.h"

namespace game {

int readOrInit(engine::SettingsStore& store, const std::string& key, int defaultValue) {
    if (store.has(key)) {
        return store.get(key);
    }
    store.set(key, defaultValue);
    return defaultValue;
}

}  // namespace game
