/*
 * Converts a solved level to and from its text form, a '#' header followed by the taps. text and
 * parse have to agree on the header's wording, since parse recognises a line by the word after '#'
 * and refuses known lines that are badly formed. Header lines with other words, such as the two
 * opening ones that tell how to replay the file, are passed over.
 */
#include "solver/ReplayFile.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace solver {
namespace {

// "NN%" alone, 0 to 100; -1 for anything else.
int barePercent(const std::string& text) {
    // Exactly two conversions means a number and one character: "96%" gives two, "96" one and "96%
    // x" three, which is why a third is asked for at all.
    int percent = -1;
    char sign = 0, rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%c", &percent, &sign, &rest) != 2 || sign != '%') return -1;
    return percent >= 0 && percent <= 100 ? percent : -1;
}

// The figure a held-out statement gives, when it is exactly what that figure's text() says.
std::optional<HeldOutFigure> heldOutFigure(const std::string& text) {
    // sscanf's count says nothing about the percent's value or the text after the last number, so
    // the figure is written out again and must match the whole statement. A wrong percent or
    // interval is refused this way.
    HeldOutFigure figure;
    int percent = 0;
    if (std::sscanf(text.c_str(), "%d%% (%d of %d held-out plays;", &percent, &figure.cleared, &figure.plays) != 3 ||
        figure.plays < 1 || figure.cleared < 0 || figure.cleared > figure.plays || figure.text() != text)
        return std::nullopt;
    return figure;
}

}  // namespace

std::string ReplayFile::text() const {
    std::ostringstream out;
    out << "# Taps that clear the level, "
        << (byHand ? "planned by hand and checked with hopshot-solve" : "found by hopshot-solve") << "; replay with\n"
        << "# hopshot --headless --scene Level_" << level << " --fresh-store --clock-ms " << clockMs << " --frames "
        << expectFrame << " --input <this file> --trace\n"
        << "# level " << level << '\n'
        << "# clock-ms " << clockMs << '\n'
        << "# expect " << expectScene << " at frame " << expectFrame << '\n';
    // The held-out statement takes precedence; the bare percent is written only for a file that
    // has no such figure.
    if (heldOut) out << "# tolerance " << heldOut->text() << '\n';
    else if (tolerance >= 0) out << "# tolerance " << tolerance << "%\n";
    if (byHand) out << "# planned by hand\n";
    // Deaths are left out along with the frames when the frames are 0, as parse reads the two
    // together.
    if (searchFrames > 0) out << "# search " << searchFrames << " frames, " << searchDeaths << " deaths\n";
    out << script.toLines();
    return out.str();
}

ReplayFile ReplayFile::parse(const std::string& text, const std::string& origin) {
    ReplayFile file;
    bool haveLevel = false, haveClock = false, haveExpect = false;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string hash, key;
        if (!(words >> hash >> key) || hash != "#") continue;
        if (key == "level") haveLevel = static_cast<bool>(words >> file.level);
        else if (key == "clock-ms") haveClock = static_cast<bool>(words >> file.clockMs);
        else if (key == "expect") {
            std::string at, frameWord;
            haveExpect = (words >> file.expectScene >> at >> frameWord >> file.expectFrame) && at == "at" &&
                         frameWord == "frame";
        } else if (key == "tolerance") {
            // Skips the nine letters of the word and the space after it, leaving "96%" of "#
            // tolerance 96%". The clamp to the line's length keeps substr from throwing when
            // nothing follows the word, so the error below is reported instead.
            const std::string stated = line.substr(std::min(line.size(), line.find("tolerance") + 10));
            file.heldOut = heldOutFigure(stated);
            file.tolerance = file.heldOut ? file.heldOut->percent() : barePercent(stated);
            if (file.tolerance < 0)
                throw std::runtime_error(origin + ": \"" + line +
                                         "\" is not \"# tolerance NN% (K of N held-out plays; 95% interval ...)\"");
        } else if (key == "planned") {
            std::string by, hand;
            if (!(words >> by >> hand) || by != "by" || hand != "hand")
                throw std::runtime_error(origin + ": \"" + line + "\" is not \"# planned by hand\"");
            file.byHand = true;
        } else if (key == "search") {
            std::string frames, deaths;
            if (!(words >> file.searchFrames >> frames >> file.searchDeaths >> deaths) || frames != "frames," ||
                deaths != "deaths")
                throw std::runtime_error(origin + ": \"" + line + "\" is not \"# search N frames, N deaths\"");
        }
    }
    // Level, clock and expected result are required; the other header lines are optional. If one
    // of the three is repeated, the last one decides.
    if (!haveLevel || !haveClock || !haveExpect || file.level < 1)
        throw std::runtime_error(origin +
                                 ": needs the header lines \"# level N\", \"# clock-ms N\" and "
                                 "\"# expect SCENE at frame N\"");
    // The whole text is handed on, header included, so the input parser meets the '#' lines too.
    file.script = Script::fromLines(text, origin);
    return file;
}

ReplayFile ReplayFile::read(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), path.string());
}

// Replaces an existing file. A stream that failed to open stays failed through the output, so the
// check at the end covers that case as well.
void ReplayFile::write(const std::filesystem::path& path) const {
    std::ofstream out(path);
    out << text();
    if (!out) throw std::runtime_error(path.string() + ": cannot be written");
}

// The level is padded to two digits, so 7 becomes "07" while 112 stays as it is. The longest
// possible name, with two 11-character numbers, takes 38 bytes with its terminator and fits the
// buffer.
std::string ReplayFile::fileName(int level, int seed) {
    char name[40];
    std::snprintf(name, sizeof name, "level_%02d_seed%d.txt", level, seed);
    return name;
}

}  // namespace solver
