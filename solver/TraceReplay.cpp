/*
 * Replays a script in strides of `every` frames and prints a line of the level's state after each,
 * as long as the run is undecided. The run is advanced first and observed afterwards, so a line
 * shows the state at the end of its stride; a stride in which the run is decided gets the closing
 * outcome line instead.
 */
#include "solver/TraceReplay.h"

#include <algorithm>

#include "solver/LevelRun.h"

namespace solver {

namespace {

// How long the trace goes on after the script's last tap.
constexpr int kFramesAfterScript = 600;

void printLine(const Observation& o, std::FILE* out) {
    std::fprintf(out, "%5d  ", o.frame);
    if (o.characterPresent)
        std::fprintf(out, "hero (%5.2f,%5.2f) dir %2d%s%s%s", o.at.x, o.at.y, o.direction,
                     o.grounded ? " ground" : " air   ", o.shotInFlight ? " shot" : "     ", o.dying ? " DYING" : "");
    else std::fprintf(out, "hero gone");
    std::fprintf(out, "  exit %-4s |", o.exitStatus.c_str());
    for (const EnemyView& e : o.enemies) std::fprintf(out, " (%.2f,%.2f)%s", e.at.x, e.at.y, e.dying ? "x" : "");
    for (const ShotView& s : o.enemyShots) std::fprintf(out, " *(%.2f,%.2f)", s.at.x, s.at.y);
    std::fprintf(out, "\n");
}

}  // namespace

void traceReplay(const GameContent& game, int level, std::int64_t clockMs, const Script& script, int every,
                 std::FILE* out) {
    LevelRun run(game, level, clockMs, false);
    const int last = script.lastFrame() + kFramesAfterScript;
    for (int frame = 0; run.outcome() == Outcome::Playing && frame < last;) {
        // `every` must be at least 1 or the frame would not advance. The last stride is cut short:
        // with 250 and a last frame of 600, lines come at 250, 500 and 600.
        frame = std::min(frame + every, last);
        run.runTo(script, frame);
        if (run.outcome() == Outcome::Playing) printLine(run.observe(), out);
    }
    if (run.outcome() == Outcome::Playing) {
        std::fprintf(out, "still playing after frame %d\n", run.frame());
        return;
    }
    std::fprintf(out, "%s in frame %d%s%s\n", outcomeName(run.outcome()), run.outcomeFrame(),
                 run.loadedScene().empty() ? "" : ", scene ", run.loadedScene().c_str());
}

}  // namespace solver
