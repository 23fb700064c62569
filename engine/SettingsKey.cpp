#include "engine/SettingsKey.h"

namespace engine {

namespace {

// Plain ASCII ranges on purpose: the result must not depend on the locale.
bool isKeyCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

bool isValidSettingsKey(std::string_view key) {
    if (key.empty()) {
        return false;
    }
    for (const char c : key) {
        if (!isKeyCharacter(c)) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
