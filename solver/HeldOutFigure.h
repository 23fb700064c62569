#pragma once

#include <string>

namespace solver {

/// How many of a clear's held-out jittered plays cleared, and what that says of the share a person
/// would clear: the figure with its 95% Wilson interval.
struct HeldOutFigure {
    int cleared = 0;
    int plays = 0;

    /// The share that cleared, in whole percent rounded down (499 of 500 is not 100%); 0 without plays.
    int percent() const;
    /// The 95% Wilson score interval of the share, in percent (0 to 100).
    double low() const;
    double high() const;
    /// "93% (465 of 500 held-out plays; 95% interval 90.4% to 94.9%)": how the replay header and the
    /// last line of --tolerance state it.
    std::string text() const;

    bool operator==(const HeldOutFigure&) const = default;
};

}  // namespace solver
