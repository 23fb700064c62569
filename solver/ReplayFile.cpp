#include "solver/ReplayFile.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace solver {

std::string ReplayFile::text() const {
    std::ostringstream out;
    out << "# Taps that clear the level, "
        << (byHand ? "planned by hand and checked with hopshot-solve" : "found by hopshot-solve") << "; replay with\n"
        << "# hopshot --headless --scene Level_" << level << " --fresh-store --clock-ms " << clockMs << " --frames "
        << expectFrame << " --input <this file> --trace\n"
        << "# level " << level << '\n'
        << "# clock-ms " << clockMs << '\n'
        << "# expect " << expectScene << " at frame " << expectFrame << '\n';
    if (tolerance >= 0) out << "# tolerance " << tolerance << "%\n";
    if (byHand) out << "# planned by hand\n";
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
            char percent = 0;
            if (!(words >> file.tolerance >> percent) || percent != '%' || file.tolerance < 0 || file.tolerance > 100)
                throw std::runtime_error(origin + ": \"" + line + "\" is not \"# tolerance NN%\"");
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
    if (!haveLevel || !haveClock || !haveExpect || file.level < 1)
        throw std::runtime_error(origin +
                                 ": needs the header lines \"# level N\", \"# clock-ms N\" and "
                                 "\"# expect SCENE at frame N\"");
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

void ReplayFile::write(const std::filesystem::path& path) const {
    std::ofstream out(path);
    out << text();
    if (!out) throw std::runtime_error(path.string() + ": cannot be written");
}

std::string ReplayFile::fileName(int level, int seed) {
    char name[40];
    std::snprintf(name, sizeof name, "level_%02d_seed%d.txt", level, seed);
    return name;
}

}  // namespace solver
