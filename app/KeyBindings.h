#pragma once

#include <SDL.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace app {

/// What a key or a gamepad button asks of the game. Each presses the on-screen button it stands for,
/// when that button is shown (see WindowInput).
enum class GameAction { Jump, Fire, Reverse, Left, Right, Pause, Play, Back };

/// Which key does which action: the defaults, changed by the lines of a small text file.
///
/// The file (`keys.txt` in the settings folder) holds lines `action = key`, where action is one of jump,
/// fire, reverse, left, right, pause, play, back and key is SDL's name of a key ("Space", "Up", "W",
/// "Left Shift", "Keypad 8", ...); '#' starts a comment line. The keys an action gets in the file replace
/// its default keys; several lines may give one action several keys. A bad line (no '=', an unknown
/// action or key, a key given to two actions) gets one warning naming the file and line and is ignored,
/// so that action keeps its defaults. F11 and Ctrl+Q are not bindable.
class KeyBindings {
public:
    /// The defaults: Space jump, X fire, Z reverse, Left and Right face that way, P pause, Enter (and the
    /// keypad's) play, Escape (and Android's Back) back.
    KeyBindings();

    /// The defaults changed by `file`; a missing file leaves the defaults, and so does one that is not a
    /// regular file of at most 64 KiB (a FIFO, a device, a folder), with one warning. Warnings go to the
    /// engine's log: one for each of the first 20 bad lines, then one counting the rest.
    static KeyBindings fromFile(const std::filesystem::path& file);
    /// The same from the file's text; `origin` names it in warnings.
    static KeyBindings parse(const std::string& text, const std::string& origin);

    /// The action a key does, or none.
    std::optional<GameAction> action(SDL_Keycode key) const;

    /// The action's name in the file ("jump", ...).
    static const char* name(GameAction action);

private:
    std::map<SDL_Keycode, GameAction> keys_;
};

}  // namespace app
