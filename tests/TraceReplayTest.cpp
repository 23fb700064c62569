// hopshot-solve --trace: the last line says how the play ended, also when the look interval is longer
// than the whole play and when the play is still going when the trace gives up.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "solver/GameContent.h"
#include "solver/ReplayFile.h"
#include "solver/Script.h"
#include "solver/TraceReplay.h"

namespace {

namespace fs = std::filesystem;

const solver::GameContent& game() {
    static const solver::GameContent content(HOPSHOT_CONTENT_DIR);
    return content;
}

/// The trace's output, and its last line on its own.
struct Trace {
    std::string text;
    std::string lastLine;
};

Trace trace(int level, std::int64_t clockMs, const solver::Script& script, int every) {
    std::FILE* file = std::tmpfile();
    EXPECT_NE(file, nullptr);
    solver::traceReplay(game(), level, clockMs, script, every, file);
    Trace out;
    std::rewind(file);
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, file)) out.text += buffer;
    std::fclose(file);
    std::istringstream lines(out.text);
    for (std::string line; std::getline(lines, line);) out.lastLine = line;
    return out;
}

TEST(TraceReplay, LastLineTellsHowThePlayEnded) {
    // Level 2's character runs into an enemy with no tap; level 25's stands safe for the whole trace,
    // which goes on 600 frames past the last tap.
    struct Case {
        int level;
        int every;
        std::string lastLine;
    };
    for (const Case& c :
         {Case{2, 10, "died in frame 136"}, Case{2, 1000, "died in frame 136"},
          Case{25, 10, "still playing after frame 600"}, Case{25, 1000, "still playing after frame 600"}}) {
        EXPECT_EQ(trace(c.level, 2000, solver::Script(), c.every).lastLine, c.lastLine)
            << "level " << c.level << ", every " << c.every;
    }
}

TEST(TraceReplay, CommittedClearEndsInItsExpectedFrameAndScene) {
    const solver::ReplayFile replay =
        solver::ReplayFile::read(fs::path(HOPSHOT_TEST_DIR) / "replays" / solver::ReplayFile::fileName(25, 1));
    const Trace out = trace(replay.level, replay.clockMs, replay.script, 30);
    EXPECT_EQ(out.lastLine, "cleared in frame " + std::to_string(replay.expectFrame) + ", scene " + replay.expectScene);
    EXPECT_NE(out.text.find("hero ("), std::string::npos) << "no look at the character on the way";
}

}  // namespace
