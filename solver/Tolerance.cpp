#include "solver/Tolerance.h"

#include <random>

namespace solver {
namespace {

// After its last tap a script has this long to reach the exit (the character runs by himself).
constexpr int kFramesAfterLastTap = 600;
// The search's family: play `run` seeds its generator with this number plus `run` (HeldOut's family
// seeds from a sequence, so the two never start from the same state).
constexpr std::uint32_t kJitterSeed = 0x6a177e2u;

}  // namespace

Tolerance::Tolerance(const GameContent& game, int level, std::int64_t clockMs)
    : game_(game), level_(level), clockMs_(clockMs) {}

PlayEnd Tolerance::play(const Script& script) const {
    LevelRun run(game_, level_, clockMs_);
    run.runTo(script, script.lastFrame() + kFramesAfterLastTap);
    frames_ += run.frame();
    return {run.outcome(), run.outcome() == Outcome::Playing ? run.frame() : run.outcomeFrame()};
}

std::vector<PlayEnd> Tolerance::jitteredPlays(const Script& script, int runs) const {
    std::vector<PlayEnd> out;
    for (int run = 0; run < runs; ++run) out.push_back(play(script.shifted(jitter(run, script.size()))));
    return out;
}

std::vector<int> Tolerance::jitter(int run, std::size_t taps) {
    // Straight from the generator's words: a distribution object may draw differently elsewhere.
    std::mt19937 rng(kJitterSeed + static_cast<std::uint32_t>(run));
    std::vector<int> offsets(taps);
    for (int& offset : offsets) offset = static_cast<int>(rng() % (2 * kSpread + 1)) - kSpread;
    return offsets;
}

std::vector<PlayEnd> Tolerance::failures(const Script& script, int first, int runs, std::size_t enough) const {
    std::vector<PlayEnd> failed;
    for (int run = first; run < first + runs && failed.size() < enough; ++run) {
        const PlayEnd end = play(script.shifted(jitter(run, script.size())));
        if (end.outcome != Outcome::Cleared) failed.push_back(end);
    }
    return failed;
}

int Tolerance::percent(const Script& script, int runs) const {
    const int cleared = runs - static_cast<int>(failures(script, 0, runs, runs + 1).size());
    return runs > 0 ? (100 * cleared + runs / 2) / runs : 0;
}

bool Tolerance::clearsMoved(const Script& script, std::size_t tap, int offset) const {
    std::vector<int> offsets(script.size(), 0);
    offsets[tap] = offset;
    return clears(script.shifted(offsets));
}

TapWindow Tolerance::window(const Script& script, std::size_t tap) const {
    TapWindow window;
    while (window.earliest > -kWindowReach && clearsMoved(script, tap, window.earliest - 1)) --window.earliest;
    while (window.latest < kWindowReach && clearsMoved(script, tap, window.latest + 1)) ++window.latest;
    return window;
}

std::vector<TapWindow> Tolerance::windows(const Script& script) const {
    std::vector<TapWindow> out;
    for (std::size_t i = 0; i < script.size(); ++i) out.push_back(window(script, i));
    return out;
}

Script Tolerance::centred(const Script& script) const {
    Script out = script;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const TapWindow around = window(out, i);
        const Tap tap = out.taps()[i];
        // Nearest the middle first; a move the gap rule forbids gives way to the next nearest.
        const int middle = (around.earliest + around.latest) / 2;
        for (int step = 0; step <= kWindowReach; ++step) {
            const int offset = middle + (middle > 0 ? -step : step);
            if (offset == 0 || offset < around.earliest || offset > around.latest) break;
            Script moved = out.without(i);
            if (moved.add(tap.frame + offset, tap.button)) {
                out = moved;
                break;
            }
        }
    }
    return out;
}

}  // namespace solver
