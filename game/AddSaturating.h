#pragma once

#include <algorithm>
#include <climits>

namespace game {

/// `value + delta`, held at INT_MIN or INT_MAX instead of wrapping: stored counts come from a file that
/// anyone can edit, so the game's own additions to them must not overflow.
constexpr int addSaturating(int value, int delta) {
    const long long sum = static_cast<long long>(value) + delta;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

}  // namespace game
