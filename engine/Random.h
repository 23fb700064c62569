#pragma once

#include <cstdint>
#include <random>

#include "engine/Clock.h"

namespace engine {

/// The game's two random sources.
///
/// `clockInt` makes a fresh generator at every draw, seeded with the clock's millisecond count, and maps its
/// first uniform number u in [0, 1) to a + floor(u * (b - a)). Draws in the same millisecond therefore agree,
/// and draws of different ranges from one seed stay related (the game's behaviour depends on both).
/// `range` is the engine's shared source: one long-lived generator giving floats in [a, b].
class Random {
public:
    /// `clock` must outlive this object; `sharedSeed` seeds the shared source.
    Random(const Clock& clock, std::uint32_t sharedSeed);
    /// The clock the fresh generators are seeded from from now on (a playback's); it must outlive its use.
    void useClock(const Clock& clock) { clock_ = &clock; }

    /// An integer in [a, b) from a fresh clock-seeded generator; returns a when b <= a.
    int clockInt(int a, int b) const;
    /// A float in [a, b] from the shared source.
    float range(float a, float b);
    /// The uniform number in [0, 1) that a generator seeded with `seed` gives first.
    static double firstUniform(std::uint64_t seed);

private:
    const Clock* clock_;
    std::mt19937 shared_;
    // The last millisecond drawn in and its first uniform number: every draw of one frame shares them,
    // and seeding a generator per draw is the dearest part of a frame.
    mutable bool memoSet_ = false;
    mutable std::int64_t memoMs_ = 0;
    mutable double memoUniform_ = 0.0;
};

}  // namespace engine
