// The two random sources: fresh clock-seeded draws and the engine's shared floats.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

#include "engine/Clock.h"
#include "engine/Random.h"

namespace {

// The clock moves only at the end of each pass, so all draws within a pass read the same
// millisecond and share one uniform number u. With u = 0.5 the ranges (1, 10), (1, 3) and (1, 45)
// give 5, 2 and 23.
TEST(RandomSources, DrawsInOneMillisecondAgreeAndRelatedRangesStayRelated) {
    engine::VirtualClock clock(5000);
    engine::Random random(clock, 1);
    for (int ms = 0; ms < 200; ++ms) {
        const int a = random.clockInt(1, 10);
        EXPECT_EQ(random.clockInt(1, 10), a) << "two draws in the same millisecond " << ms;
        const double u = engine::Random::firstUniform(static_cast<std::uint64_t>(clock.milliseconds()));
        // Every range maps the same first uniform number: a + floor(u * (b - a)).
        EXPECT_EQ(a, 1 + static_cast<int>(std::floor(u * 9)));
        EXPECT_EQ(random.clockInt(1, 3), 1 + static_cast<int>(std::floor(u * 2)));
        EXPECT_EQ(random.clockInt(1, 45), 1 + static_cast<int>(std::floor(u * 44)));
        clock.advance(0.001);
    }
}

TEST(RandomSources, FirstUniformIsTheFirstNumberOfAGeneratorSeededWithTheClock) {
    for (std::uint64_t seed : {0ull, 1ull, 999ull, 1016ull, 123456789ull, 4294967295ull, 4294967296ull + 77ull}) {
        // A 64-bit seed is folded to the generator's 32 bits by xoring its halves: 4294967296 + 77
        // has the halves 1 and 77, so it seeds with 76.
        std::mt19937 generator(static_cast<std::uint32_t>(seed ^ (seed >> 32)));
        EXPECT_EQ(engine::Random::firstUniform(seed), static_cast<double>(generator()) / 4294967296.0) << seed;
    }
}

TEST(RandomSources, ClockDrawsCoverTheirHalfOpenRange) {
    engine::VirtualClock clock(0);
    engine::Random random(clock, 1);
    std::set<int> seen;
    // Each pass has a new millisecond and so a new seed; the upper end 5 must not turn up in any
    // of them.
    for (int ms = 0; ms < 2000; ++ms, clock.advance(0.001)) seen.insert(random.clockInt(1, 5));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(random.clockInt(3, 3), 3);  // an empty range gives its start
}

TEST(RandomSources, SharedSourceStaysInsideTheClosedRangeAndRepeatsPerSeed) {
    engine::VirtualClock clock(0);
    // Same seed for both, and the clock stands still here, so the values vary only through each
    // generator's own state.
    engine::Random first(clock, 42), second(clock, 42);
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 10000; ++i) {
        const float v = first.range(-0.09f, 0.1f);
        EXPECT_EQ(v, second.range(-0.09f, 0.1f));
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_GE(low, -0.09f);
    EXPECT_LE(high, 0.1f);
    // The last two checks are about spread: some draws must come within 0.005 of each end.
    EXPECT_LT(low, -0.085f);
    EXPECT_GT(high, 0.095f);
}

}  // namespace
