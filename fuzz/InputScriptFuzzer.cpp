// Input scripts: any text is read or refused with an error naming the line; what is read comes in frame
// order; and reading it frame by frame, as a run does, gives the same lines.

#include <cstdint>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<app::InputLine> lines;
    try {
        lines = app::parseInputScript(text, "fuzz.txt");
    } catch (const std::runtime_error& e) {
        fuzz::check(std::string(e.what()).rfind("fuzz.txt:", 0) == 0, "errors name the script and line");
        return 0;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        fuzz::check(lines[i].frame >= 1, "frames start at 1");
        fuzz::check(i == 0 || lines[i - 1].frame <= lines[i].frame, "lines come in frame order");
        fuzz::check(i == 0 || lines[i - 1].lineNumber < lines[i].lineNumber, "line numbers rise");
        fuzz::check(lines[i].kind != app::InputLine::Kind::Tap || !lines[i].objectName.empty(), "taps name an object");
    }
    // Frame by frame as a run goes, visiting each frame that has lines and the one before it.
    app::InputScript stream(std::make_unique<std::istringstream>(text), "fuzz.txt");
    std::size_t seen = 0;
    int previous = 0;
    while (seen < lines.size()) {
        const int frame = lines[seen].frame;
        if (frame - 1 > previous) fuzz::check(!stream.nextAt(frame - 1), "no line before its frame");
        while (auto line = stream.nextAt(frame)) {
            fuzz::check(seen < lines.size() && line->lineNumber == lines[seen].lineNumber,
                        "frame by frame reads the same lines");
            ++seen;
        }
        fuzz::check(seen == lines.size() || lines[seen].frame > frame, "a frame's lines all come at once");
        previous = frame;
    }
    fuzz::check(!stream.next(), "nothing after the last line");
    return 0;
}
