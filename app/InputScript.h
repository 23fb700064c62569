#pragma once

#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Vec2.h"

namespace app {

/// One line of a headless input file.
struct InputLine {
    enum class Kind { Tap, Touch, Press, Move, Release, Back, FocusLost, FocusGained };
    int frame = 0;
    Kind kind = Kind::Tap;
    std::string objectName;  ///< Tap
    engine::Vec2 world;      ///< Touch, Press, Move
    int lineNumber = 0;
};

/// A headless input file read as a stream, one line at a time, so that a script of any length (or an
/// endless pipe) takes bounded memory. Lines are "<frame> tap <object name>", "<frame> touch <x> <y>" (a tap
/// at a world point), "<frame> press <x> <y>", "<frame> move <x> <y>" and "<frame> release" (a finger held
/// down, dragged and let go),
/// "<frame> back", "<frame> focus-lost" and "<frame> focus-gained" (the window loses or regains the
/// player, as the lifecycle tells), in frame order (lines of one frame keep their order); blank lines and lines
/// starting with '#' are skipped. A bad line, a line longer than 4096 bytes, a frame before the one of
/// the line above and more than 1000 lines for one frame throw std::runtime_error naming the file and line.
class InputScript {
public:
    static constexpr std::size_t kMaxLineLength = 4096;
    static constexpr int kMaxLinesPerFrame = 1000;

    /// Reads `in`; `origin` names it in errors.
    InputScript(std::unique_ptr<std::istream> in, std::string origin);

    /// Opens a regular file (read through once first, so that a bad line stops a run before it starts)
    /// or a stream such as a pipe (checked as it is read). Throws std::runtime_error naming the path
    /// when it is a folder or anything else, or cannot be read.
    static InputScript open(const std::filesystem::path& path);

    /// The next line when it belongs to `frame`; call with frames that never go down.
    std::optional<InputLine> nextAt(int frame);
    /// The next line, or nothing at the end.
    std::optional<InputLine> next();

private:
    bool readLine(std::string& raw);
    std::optional<InputLine> parse(const std::string& raw);

    std::unique_ptr<std::istream> in_;
    std::string origin_;
    int lineNumber_ = 0;
    int lastFrame_ = 0;
    int linesInFrame_ = 0;
    std::optional<InputLine> ahead_;
};

/// Every line of a script held in memory, in order (the solver's scripts and tests).
std::vector<InputLine> parseInputScript(const std::string& text, const std::string& origin);
/// Every line of a script file, in order.
std::vector<InputLine> readInputScript(const std::filesystem::path& path);

}  // namespace app
