#include "solver/HeldOut.h"

#include <random>

#include "solver/Script.h"

namespace solver {
namespace {

// The family's tag: its generators are seeded from a sequence (tag, run), the search's from one
// 32-bit number, so no held-out play starts from the state of a search play.
constexpr std::uint32_t kHeldOutTag = 0x48e1d007u;

}  // namespace

HeldOut::HeldOut(const GameContent& game, int level, std::int64_t clockMs) : plays_(game, level, clockMs) {}

std::vector<int> HeldOut::jitter(int run, std::size_t taps) {
    // std::seed_seq and the generator's words are specified exactly, so this repeats on every library.
    std::seed_seq seeds{kHeldOutTag, static_cast<std::uint32_t>(run)};
    std::mt19937 rng(seeds);
    std::vector<int> offsets(taps);
    for (int& offset : offsets) offset = static_cast<int>(rng() % (2 * Tolerance::kSpread + 1)) - Tolerance::kSpread;
    return offsets;
}

HeldOutFigure HeldOut::measure(const Script& script, int plays) const {
    HeldOutFigure figure;
    for (int run = 0; run < plays; ++run) {
        ++figure.plays;
        if (plays_.clears(script.shifted(jitter(run, script.size())))) ++figure.cleared;
    }
    return figure;
}

}  // namespace solver
