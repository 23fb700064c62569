/*
 * Reads a stored integer; a missing key is first written with the default.
 */
#include "menus/ReadOrInit.h"

namespace menus {

int readOrInit(engine::SettingsStore& store, const std::string& key, int defaultValue) {
    if (store.has(key)) {
        return store.get(key);
    }
    store.set(key, defaultValue);
    return defaultValue;
}

}  // namespace menus
