#include "engine/Random.h"

#include <cmath>

namespace engine {

Random::Random(const Clock& clock, std::uint32_t sharedSeed) : clock_(&clock), shared_(sharedSeed) {}

double Random::firstUniform(std::uint64_t seed) {
    // The first output of std::mt19937 seeded with `seed`, without filling and twisting the whole state:
    // it depends only on state words 0, 1 and 397.
    constexpr int kShift = 397;
    std::uint32_t word = static_cast<std::uint32_t>(seed ^ (seed >> 32));
    const std::uint32_t first = word;
    std::uint32_t second = 0;
    for (std::uint32_t i = 1; i <= kShift; ++i) {
        word = 1812433253u * (word ^ (word >> 30)) + i;
        if (i == 1) second = word;
    }
    const std::uint32_t joined = (first & 0x80000000u) | (second & 0x7fffffffu);
    std::uint32_t y = word ^ (joined >> 1) ^ ((joined & 1u) ? 0x9908b0dfu : 0u);
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    // 32 random bits over 2^32: strictly below 1.
    return static_cast<double>(y) / 4294967296.0;
}

int Random::clockInt(int a, int b) const {
    if (b <= a) return a;
    const std::int64_t ms = clock_->milliseconds();
    if (!memoSet_ || ms != memoMs_) {
        memoUniform_ = firstUniform(static_cast<std::uint64_t>(ms));
        memoMs_ = ms;
        memoSet_ = true;
    }
    const double u = memoUniform_;
    return a + static_cast<int>(std::floor(u * static_cast<double>(b - a)));
}

float Random::range(float a, float b) {
    const double u = static_cast<double>(shared_()) / 4294967295.0;  // [0, 1], both ends reachable
    return static_cast<float>(a + (static_cast<double>(b) - a) * u);
}

}  // namespace engine
