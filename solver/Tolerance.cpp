/*
 * Judges a tap script by playing it, as it stands or with its taps shifted, from the same game,
 * course and clock each time. Jittered plays are numbered, and the number and tap count alone fix
 * the offsets, so failures() and percent() see the same play under the same number. Work runs to
 * its end without pausing, and its frames go into one mutable counter that no lock guards, so
 * threads must not share an object.
 */
#include "solver/Tolerance.h"

#include <random>

#include "solver/Centring.h"

namespace solver {
namespace {

// The search's family: play `run` seeds its generator with this number plus `run` (HeldOut's family
// seeds from a sequence, so the two never start from the same state).
constexpr std::uint32_t kJitterSeed = 0x6a177e2u;

}  // namespace

Tolerance::Tolerance(const GameContent& game, const Course& course, std::int64_t clockMs)
    : game_(game), course_(course), clockMs_(clockMs) {}

PlayEnd Tolerance::play(const Script& script) const {
    ScriptPlay play(game_, course_, clockMs_, script);
    play.step(Pause::never());
    frames_ += play.frames();
    return play.end();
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
    // The remainder by 2 * 3 + 1 = 7 is 0 to 6, and taking 3 off centres it: a word of 12 leaves 5
    // and moves the tap by +2.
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
    // A limit of runs + 1 can't be reached, so no play is skipped and the count is complete.
    const int cleared = runs - static_cast<int>(failures(script, 0, runs, runs + 1).size());
    // Half of `runs` is added to round to the nearest percent: 2 of 3 cleared gives (200 + 1) / 3
    // = 67.
    return runs > 0 ? (100 * cleared + runs / 2) / runs : 0;
}

TapWindow Tolerance::window(const Script& script, std::size_t tap) const {
    WindowSearch search(game_, course_, clockMs_, script, tap);
    search.step(Pause::never());
    frames_ += search.frames();
    return search.window();
}

std::vector<TapWindow> Tolerance::windows(const Script& script) const {
    std::vector<TapWindow> out;
    for (std::size_t i = 0; i < script.size(); ++i) out.push_back(window(script, i));
    return out;
}

Script Tolerance::centred(const Script& script) const {
    Centring centring(game_, course_, clockMs_, script);
    centring.step(Pause::never());
    frames_ += centring.frames();
    return centring.script();
}

}  // namespace solver
