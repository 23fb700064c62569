/*
 * Turns script text into checked input lines, one at a time. readLine cuts the bytes into lines,
 * parse checks one against the verb table, next passes over lines without an action, and nextAt
 * holds a parsed line back until its frame comes. The line number, last frame and count within the
 * frame live in the object, so a script is read once, front to back. Errors are thrown with the
 * origin and line number.
 */
#include "app/InputScript.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace app {

namespace {

using Words = std::istringstream;

/// Reads what follows the verb into the line; returns the problem, or nullptr.
using ReadArguments = const char* (*)(Words& words, InputLine& line);

// Skips the blanks before the name and strips those after it, so "12 tap Play Button \r" gives
// "Play Button". With nothing after the verb the name stays empty, which is the problem reported.
const char* readObjectName(Words& words, InputLine& line) {
    std::getline(words >> std::ws, line.objectName);
    while (!line.objectName.empty() && (line.objectName.back() == '\r' || line.objectName.back() == ' '))
        line.objectName.pop_back();
    return line.objectName.empty() ? "tap needs an object name" : nullptr;
}

const char* readPoint(Words& words, InputLine& line) {
    return words >> line.world.x >> line.world.y ? nullptr : "expected x and y";
}

// Words left over after such a verb are caught by the check for extra words in parse.
const char* readNothing(Words&, InputLine&) { return nullptr; }

// One row ties a word to its kind and its argument reader. The lookup in parse and the list in its
// error message both come from these rows, so a new row reaches both.
struct Verb {
    const char* name;
    InputLine::Kind kind;
    ReadArguments read;
    bool restOfLine;  ///< the arguments take the rest of the line (an object name may hold spaces)
};

/// The actions a script can take: one entry each.
constexpr Verb kVerbs[] = {
    {"tap", InputLine::Kind::Tap, readObjectName, true},
    {"touch", InputLine::Kind::Touch, readPoint, false},
    {"press", InputLine::Kind::Press, readPoint, false},
    {"move", InputLine::Kind::Move, readPoint, false},
    {"release", InputLine::Kind::Release, readNothing, false},
    {"back", InputLine::Kind::Back, readNothing, false},
    {"focus-lost", InputLine::Kind::FocusLost, readNothing, false},
    {"focus-gained", InputLine::Kind::FocusGained, readNothing, false},
};

std::string verbList() {
    std::string list;
    constexpr std::size_t count = std::size(kVerbs);
    // Puts commas between the names and " or " before the last, ending in "focus-lost or
    // focus-gained".
    for (std::size_t i = 0; i < count; ++i)
        list += std::string(i == 0 ? "" : i + 1 == count ? " or " : ", ") + kVerbs[i].name;
    return list;
}

std::string describeKind(const std::filesystem::file_status& status) {
    switch (status.type()) {
        case std::filesystem::file_type::not_found: return "does not exist";
        case std::filesystem::file_type::directory: return "is a folder, not a file";
        default: return "is not a regular file or a stream";
    }
}

bool readable(const std::filesystem::file_status& status) {
    using std::filesystem::file_type;
    return status.type() == file_type::regular || status.type() == file_type::fifo ||
           status.type() == file_type::character;
}

std::unique_ptr<std::istream> openFile(const std::filesystem::path& path) {
    // Binary mode hands over the bytes as stored; the '\r' of Windows line ends is treated as a
    // blank further on.
    auto in = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!*in) throw std::runtime_error(path.string() + ": cannot be read");
    return in;
}

}  // namespace

InputScript::InputScript(std::unique_ptr<std::istream> in, std::string origin)
    : in_(std::move(in)), origin_(std::move(origin)) {}

InputScript InputScript::open(const std::filesystem::path& path) {
    std::error_code error;
    // The overload with an error code does not throw for a missing path; it gives a status that
    // describeKind can put into words.
    const auto status = std::filesystem::status(path, error);
    if (!readable(status)) throw std::runtime_error(path.string() + ": " + describeKind(status));
    if (status.type() == std::filesystem::file_type::regular) {
        InputScript check(openFile(path), path.string());
        while (check.next()) {}
    }
    return InputScript(openFile(path), path.string());
}

std::optional<InputLine> InputScript::nextAt(int frame) {
    if (!ahead_) ahead_ = next();
    // The frame must match exactly. With lines at 3 and 7, the line for 7 is held and nothing is
    // returned until nextAt(7); if the caller skipped 7, that line and all after it would stay
    // held.
    if (!ahead_ || ahead_->frame != frame) return std::nullopt;
    std::optional<InputLine> line = std::move(ahead_);
    // A moved-from optional still counts as holding a value, so without the reset the next call
    // would hand out the emptied line.
    ahead_.reset();
    return line;
}

std::optional<InputLine> InputScript::next() {
    std::string raw;
    while (readLine(raw)) {
        if (auto line = parse(raw)) return line;
    }
    return std::nullopt;
}

bool InputScript::readLine(std::string& raw) {
    raw.clear();
    std::streambuf* buffer = in_->rdbuf();
    // Reads byte by byte so that the length limit acts before an endless line can fill memory. The
    // int keeps the end mark apart from a byte of 0xFF.
    for (int c = buffer->sbumpc(); c != std::char_traits<char>::eof(); c = buffer->sbumpc()) {
        if (c == '\n') {
            ++lineNumber_;
            return true;
        }
        // Tested before adding, so 4096 bytes pass and one more throws. The line is not yet
        // counted, hence the + 1 in the message.
        if (raw.size() == kMaxLineLength)
            throw std::runtime_error(origin_ + ":" + std::to_string(lineNumber_ + 1) + ": longer than " +
                                     std::to_string(kMaxLineLength) + " bytes");
        raw.push_back(static_cast<char>(c));
    }
    // A last line without a newline still counts, while nothing after the final newline is no
    // line.
    if (raw.empty()) return false;
    ++lineNumber_;
    return true;
}

std::optional<InputLine> InputScript::parse(const std::string& raw) {
    const size_t first = raw.find_first_not_of(" \t\r");
    if (first == std::string::npos || raw[first] == '#') return std::nullopt;
    // Always throws, which is why the code below goes on without a return, for example using
    // `verb` after its null check.
    auto fail = [&](const std::string& problem) {
        throw std::runtime_error(origin_ + ":" + std::to_string(lineNumber_) + ": " + problem + ": \"" + raw + "\"");
    };
    Words words(raw);
    InputLine line;
    line.lineNumber = lineNumber_;
    std::string name;
    // Zero, a negative number, a word and a number too large for an int all end here.
    if (!(words >> line.frame) || line.frame < 1) fail("expected a frame number from 1 on");
    if (!(words >> name)) fail("expected " + verbList());
    const Verb* verb = nullptr;
    for (const Verb& v : kVerbs)
        if (name == v.name) verb = &v;
    if (!verb) fail("unknown action \"" + name + "\"");
    line.kind = verb->kind;
    if (const char* problem = verb->read(words, line)) fail(problem);
    std::string extra;
    if (!verb->restOfLine && (words >> extra)) fail("unexpected \"" + extra + "\"");
    if (line.frame < lastFrame_)
        fail("frame " + std::to_string(line.frame) + " comes after frame " + std::to_string(lastFrame_) +
             ": lines must be in frame order");
    // Lines at frames 5, 5 and 8 give counts 1, 2 and 1. The last frame starts at 0, below any
    // valid frame, so the first line starts a count of its own.
    linesInFrame_ = line.frame == lastFrame_ ? linesInFrame_ + 1 : 1;
    lastFrame_ = line.frame;
    if (linesInFrame_ > kMaxLinesPerFrame)
        fail("more than " + std::to_string(kMaxLinesPerFrame) + " lines for one frame");
    return line;
}

std::vector<InputLine> parseInputScript(const std::string& text, const std::string& origin) {
    InputScript script(std::make_unique<std::istringstream>(text), origin);
    std::vector<InputLine> lines;
    while (auto line = script.next()) lines.push_back(std::move(*line));
    return lines;
}

std::vector<InputLine> readInputScript(const std::filesystem::path& path) {
    InputScript script = InputScript::open(path);
    std::vector<InputLine> lines;
    while (auto line = script.next()) lines.push_back(std::move(*line));
    return lines;
}

}  // namespace app
