#include "engine/Random.h"

#include <cmath>

namespace engine {

Random::Random(const Clock& clock, std::uint32_t sharedSeed) : clock_(clock), shared_(sharedSeed) {}

double Random::firstUniform(std::uint64_t seed) {
    std::mt19937 generator(static_cast<std::uint32_t>(seed ^ (seed >> 32)));
    // 32 random bits over 2^32: strictly below 1.
    return static_cast<double>(generator()) / 4294967296.0;
}

int Random::clockInt(int a, int b) const {
    if (b <= a) return a;
    const std::int64_t ms = clock_.milliseconds();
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
