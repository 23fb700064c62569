/*
 * Holds one map from key to action and builds it from the defaults and an optional text. parse
 * first collects the accepted pairs apart from the defaults, then removes the defaults they
 * displace and adds the pairs. fromFile only guards the reading and falls back to the defaults,
 * and a bad line costs a warning but never the rest of the file.
 */
#include "app/KeyBindings.h"

#include <set>
#include <sstream>

#include "engine/Log.h"
#include "engine/RegularFile.h"

namespace app {

namespace {

// A keys file is a few lines: anything much larger is not one, and a file of junk gets this many warnings.
constexpr std::size_t kMaxFileBytes = 64 << 10;
constexpr int kMaxWarnings = 20;

// The file's words are matched by walking this list, so an action missing from it could not be
// bound in a file even if name() knew it.
constexpr GameAction kActions[] = {GameAction::Jump,  GameAction::Fire,  GameAction::Reverse, GameAction::Left,
                                   GameAction::Right, GameAction::Pause, GameAction::Play,    GameAction::Back};

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    // The first search found a character to keep, so the last one exists too and the length is at
    // least 1.
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::optional<GameAction> actionNamed(const std::string& word) {
    for (GameAction a : kActions)
        if (word == KeyBindings::name(a)) return a;
    return std::nullopt;
}

}  // namespace

// The map runs from key to action, so Play and Back can have two keys each while a key has one
// action.
KeyBindings::KeyBindings()
    : keys_{{SDLK_SPACE, GameAction::Jump},  {SDLK_x, GameAction::Fire},        {SDLK_z, GameAction::Reverse},
            {SDLK_LEFT, GameAction::Left},   {SDLK_RIGHT, GameAction::Right},   {SDLK_p, GameAction::Pause},
            {SDLK_RETURN, GameAction::Play}, {SDLK_KP_ENTER, GameAction::Play}, {SDLK_ESCAPE, GameAction::Back},
            {SDLK_AC_BACK, GameAction::Back}} {}

const char* KeyBindings::name(GameAction action) {
    switch (action) {
        case GameAction::Jump: return "jump";
        case GameAction::Fire: return "fire";
        case GameAction::Reverse: return "reverse";
        case GameAction::Left: return "left";
        case GameAction::Right: return "right";
        case GameAction::Pause: return "pause";
        case GameAction::Play: return "play";
        case GameAction::Back: return "back";
    }
    return "";
}

KeyBindings KeyBindings::fromFile(const std::filesystem::path& file) {
    const engine::RegularFile read = engine::readRegularFile(file, kMaxFileBytes);
    // The file is optional, so a missing one is no cause for a warning; other failures are.
    if (read.outcome == engine::FileRead::Missing) return {};
    if (read.outcome != engine::FileRead::Read) {
        engine::logWarning(file.string() + " " + read.problem + "; the default keys are used");
        return {};
    }
    return parse(read.bytes, file.string());
}

KeyBindings KeyBindings::parse(const std::string& text, const std::string& origin) {
    // Kept apart from the defaults so that only two lines of the file can clash; a line may take a
    // default key from another action.
    std::map<SDL_Keycode, GameAction> given;
    std::istringstream in(text);
    std::string raw;
    int warnings = 0;
    // Comments and blank lines are counted too, so the number in a warning matches the file.
    for (int number = 1; std::getline(in, raw); ++number) {
        const std::string line = trimmed(raw);
        if (line.empty() || line[0] == '#') continue;
        auto warn = [&](const std::string& problem) {
            // Counting goes on after the limit: 25 bad lines give 20 warnings and then one saying
            // 5 more.
            if (++warnings <= kMaxWarnings)
                engine::logWarning(origin + ":" + std::to_string(number) + ": " + problem + " (\"" + line +
                                   "\"); line ignored");
        };
        // Splits at the first '=', so "jump = =" binds the key named "=".
        const size_t eq = line.find('=');
        if (eq == std::string::npos) {
            warn("expected action = key");
            continue;
        }
        const std::string actionWord = trimmed(line.substr(0, eq));
        const std::string keyName = trimmed(line.substr(eq + 1));
        const std::optional<GameAction> action = actionNamed(actionWord);
        // An empty name becomes the unknown key without asking SDL, so "jump =" gets the unknown
        // key warning.
        const SDL_Keycode key = keyName.empty() ? SDLK_UNKNOWN : SDL_GetKeyFromName(keyName.c_str());
        if (!action) {
            warn("unknown action \"" + actionWord + "\" (jump, fire, reverse, left, right, pause, play or back)");
        } else if (key == SDLK_UNKNOWN) {
            warn("unknown key \"" + keyName + "\"");
        } else if (key == SDLK_F11) {
            warn("F11 always switches full screen");
        } else if (auto taken = given.find(key); taken != given.end() && taken->second != *action) {
            warn("\"" + keyName + "\" is already " + name(taken->second));
        } else {
            given[key] = *action;
        }
    }
    if (warnings > kMaxWarnings)
        engine::logWarning(origin + ": " + std::to_string(warnings - kMaxWarnings) + " more bad lines ignored");
    KeyBindings bindings;
    std::set<GameAction> rebound;
    for (const auto& [key, action] : given) rebound.insert(action);
    // A default goes when its action got a key from the file or its key was given away. With the
    // single line "fire = Space", X is dropped because fire is rebound and Space no longer jumps,
    // which leaves jump without a key.
    std::erase_if(bindings.keys_,
                  [&](const auto& entry) { return rebound.count(entry.second) || given.count(entry.first); });
    for (const auto& [key, action] : given) bindings.keys_[key] = action;
    return bindings;
}

std::optional<GameAction> KeyBindings::action(SDL_Keycode key) const {
    const auto found = keys_.find(key);
    if (found == keys_.end()) return std::nullopt;
    return found->second;
}

}  // namespace app
