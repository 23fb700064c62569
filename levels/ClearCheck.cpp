/*
 * Words a clear check's report as one line for the player, and holds the single hook through which
 * a program supplies its checker. installClearCheck stores a maker function and makeClearCheck
 * calls it, so a check asked for before anything is installed comes back null.
 */
#include "levels/ClearCheck.h"

#include <cmath>

namespace levels {
namespace {

ClearCheckMaker installed = nullptr;

// Rounds to the nearest second, halves away from zero: 4.4 reads "4" and 4.5 reads "5".
std::string wholeSeconds(double seconds) { return std::to_string(static_cast<long long>(std::lround(seconds))); }

}  // namespace

std::string CheckReport::sentence() const {
    switch (stage) {
        case CheckStage::Searching:
            return "checking: " + wholeSeconds(seconds) + " s of " + wholeSeconds(budgetSeconds);
        case CheckStage::Centring:
            // `done` counts finished taps, so the one in progress is one further: 0 done of 12
            // reads "tap 1 of 12".
            return "found a clear: centring tap " + std::to_string(done + 1) + " of " + std::to_string(total);
        case CheckStage::Measuring:
            return "found a clear: playing it " + std::to_string(done) + " of " + std::to_string(total) + " times";
        case CheckStage::Cleared: {
            // Shared ending of both answers. With tolerance 0, 3 cleared of 500 and spread 3, the
            // line gives the count instead of a percentage: "3 of 500 plays with ±3-frame jitter
            // clear it".
            const std::string jitter = " plays with \u00b1" + std::to_string(spread) + "-frame jitter clear it";
            // Under one in a hundred the clear is the search's alone: no claim that a person clears it.
            if (tolerance == 0)
                return "a clear was found, but " + (cleared == 0 ? std::string("none") : std::to_string(cleared)) +
                       " of " + std::to_string(plays) + jitter;
            return "a person can clear this: " + std::to_string(tolerance) + "% of" + jitter;
        }
        case CheckStage::NoClear: return "no clear found in " + wholeSeconds(seconds) + " s";
        case CheckStage::Cancelled: return "check cancelled";
    }
    // Reached only by a value outside the enumerators, as each case above returns.
    return "";
}

void installClearCheck(ClearCheckMaker maker) { installed = maker; }

std::unique_ptr<ClearCheck> makeClearCheck(const engine::Content& content, const engine::BehaviourRegistry& registry) {
    return installed ? installed(content, registry) : nullptr;
}

}  // namespace levels
