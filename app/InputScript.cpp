#include "app/InputScript.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace app {

std::vector<InputLine> readInputScript(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return parseInputScript(text.str(), path.string());
}

std::vector<InputLine> parseInputScript(const std::string& text, const std::string& origin) {
    std::vector<InputLine> lines;
    std::istringstream in(text);
    std::string raw;
    for (int number = 1; std::getline(in, raw); ++number) {
        const size_t first = raw.find_first_not_of(" \t\r");
        if (first == std::string::npos || raw[first] == '#') continue;
        auto fail = [&](const std::string& problem) -> void {
            throw std::runtime_error(origin + ":" + std::to_string(number) + ": " + problem + ": \"" + raw + "\"");
        };
        std::istringstream words(raw);
        InputLine line;
        line.lineNumber = number;
        std::string verb;
        if (!(words >> line.frame) || line.frame < 1) fail("expected a frame number from 1 on");
        if (!(words >> verb)) fail("expected tap, touch, back, focus-lost or focus-gained");
        if (verb == "tap") {
            line.kind = InputLine::Kind::Tap;
            std::getline(words >> std::ws, line.objectName);
            while (!line.objectName.empty() && (line.objectName.back() == '\r' || line.objectName.back() == ' '))
                line.objectName.pop_back();
            if (line.objectName.empty()) fail("tap needs an object name");
        } else if (verb == "touch") {
            line.kind = InputLine::Kind::Touch;
            if (!(words >> line.world.x >> line.world.y)) fail("touch needs x and y");
        } else if (verb == "back") {
            line.kind = InputLine::Kind::Back;
        } else if (verb == "focus-lost") {
            line.kind = InputLine::Kind::FocusLost;
        } else if (verb == "focus-gained") {
            line.kind = InputLine::Kind::FocusGained;
        } else {
            fail("unknown action \"" + verb + "\"");
        }
        std::string extra;
        if (line.kind != InputLine::Kind::Tap && (words >> extra)) fail("unexpected \"" + extra + "\"");
        lines.push_back(line);
    }
    std::stable_sort(lines.begin(), lines.end(), [](const InputLine& a, const InputLine& b) { return a.frame < b.frame; });
    return lines;
}

}  // namespace app
