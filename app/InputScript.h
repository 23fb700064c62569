#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Vec2.h"

namespace app {

/// One line of a headless input file.
struct InputLine {
    enum class Kind { Tap, Touch, Back, FocusLost, FocusGained };
    int frame = 0;
    Kind kind = Kind::Tap;
    std::string objectName;  ///< Tap
    engine::Vec2 world;      ///< Touch
    int lineNumber = 0;
};

/// Reads "<frame> tap <object name>", "<frame> touch <x> <y>", "<frame> back", "<frame> focus-lost" and
/// "<frame> focus-gained" (the window loses or regains the player, as the lifecycle tells); blank lines and
/// lines starting with '#' are skipped. Lines come back sorted by frame, keeping their order within a frame.
/// Throws std::runtime_error naming the file and line of a bad line.
std::vector<InputLine> readInputScript(const std::filesystem::path& path);
std::vector<InputLine> parseInputScript(const std::string& text, const std::string& origin);

}  // namespace app
