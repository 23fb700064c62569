/*
 * Turns a count of cleared plays into a whole percentage, an interval and a line of text. wilson()
 * works in shares of 1, which low() and high() scale to percent and clamp.
 */
#include "solver/HeldOutFigure.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace solver {
namespace {

constexpr double kZ = 1.959963984540054;  // the two-sided 95% point of the normal distribution

// The Wilson score interval's centre and half-width, as shares.
std::pair<double, double> wilson(int cleared, int plays) {
    if (plays <= 0) return {0.0, 0.0};
    const double n = plays;
    const double p = cleared / n;
    const double z2 = kZ * kZ;
    const double scale = 1.0 + z2 / n;
    const double centre = (p + z2 / (2.0 * n)) / scale;
    // When every play clears, p * (1 - p) is 0 and only the second term keeps the interval open:
    // 500 of 500 still gives a low end of about 99.2%.
    const double half = kZ / scale * std::sqrt(p * (1.0 - p) / n + z2 / (4.0 * n * n));
    return {centre, half};
}

}  // namespace

// Multiplying first matters in whole numbers: 465 / 500 alone would be 0.
int HeldOutFigure::percent() const { return plays > 0 ? 100 * cleared / plays : 0; }

double HeldOutFigure::low() const {
    const auto [centre, half] = wilson(cleared, plays);
    return std::max(0.0, 100.0 * (centre - half));
}

double HeldOutFigure::high() const {
    const auto [centre, half] = wilson(cleared, plays);
    return std::min(100.0, 100.0 * (centre + half));
}

std::string HeldOutFigure::text() const {
    char line[128];
    std::snprintf(line, sizeof line, "%d%% (%d of %d held-out plays; 95%% interval %.1f%% to %.1f%%)", percent(),
                  cleared, plays, low(), high());
    return line;
}

}  // namespace solver
