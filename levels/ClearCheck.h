#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "levels/MapCode.h"

namespace engine {
class BehaviourRegistry;
class Content;
}  // namespace engine

namespace levels {

/// How far a clear check has got: the first three while it runs, the last three once it is over.
enum class CheckStage { Searching, Centring, Measuring, Cleared, NoClear, Cancelled };

/// What a clear check of a map says: while it runs, how far it has got; once it is over, its answer.
struct CheckReport {
    CheckStage stage = CheckStage::Searching;
    double seconds = 0.0;        ///< since the check started (wall time)
    double budgetSeconds = 0.0;  ///< what the search may take
    std::int64_t frames = 0;     ///< frames simulated so far
    int attempts = 0;            ///< the search's attempts so far
    int deaths = 0;              ///< of those, the ones that lost the character
    int done = 0;                ///< Centring: taps centred so far; Measuring: jittered plays played so far
    int total = 0;               ///< of this many

    // Cleared: the clear, to be watched, and how well it holds up when a person plays it.
    /// The clear as a headless input file: "<frame> tap <button>" lines, frame 1 being the first frame of
    /// the level scene that plays the map (levels::playGivenMap).
    std::string replay;
    std::int64_t clockMs = 0;  ///< the virtual clock start it clears from (a replay repeats only from it)
    int clearFrame = 0;        ///< the frame in which the level is left
    int taps = 0;
    int tolerance = 0;  ///< percent of `plays` jittered plays that clear, none of them a play the search
                        ///< or the centring used
    int plays = 0;
    int cleared = 0;   ///< of those, the ones that cleared
    int spread = 0;    ///< every tap of a jittered play moved by a whole number of frames in [-spread, spread]
    double low = 0.0;  ///< the 95% interval of `tolerance`, percent
    double high = 0.0;

    // NoClear: where the best attempt died, or, when no attempt died, where the furthest one got to.
    bool died = false;
    int row = -1;  ///< the map cell: row 0 at the top; column -1 and 12 are the strips beside the map
    int column = -1;
    float x = 0.0f;  ///< the character's centre in world units
    float y = 0.0f;

    bool over() const { return stage >= CheckStage::Cleared; }
    /// One line for the player: "a person can clear this: 87% of plays with ±3-frame jitter clear it" ("a
    /// clear was found, but none of 500 plays with ±3-frame jitter clear it" under 1%), "no clear found in
    /// 20 s", "checking: 4 s of 20", "check cancelled".
    std::string sentence() const;
};

/// A check by the solver that a person can clear a map: it searches taps with human timing, centres them
/// and plays the clear again with jittered timing.
class ClearCheck {
public:
    virtual ~ClearCheck() = default;
    /// Starts checking `design` (a map that keeps the rules: one exit), searching for at most
    /// `budgetSeconds`; a check under way is dropped.
    virtual void start(const MapDesign& design, double budgetSeconds) = 0;
    /// The check's report now. A check without a thread of its own (the browser's) first works on for about
    /// `sliceMs`; call it once a frame.
    virtual CheckReport poll(double sliceMs) = 0;
    /// Stops the check within a frame's time; its report then says Cancelled.
    virtual void cancel() = 0;
};

/// Makes a clear check that plays the game's own content and behaviours (both outlive the check).
using ClearCheckMaker = std::unique_ptr<ClearCheck> (*)(const engine::Content& content,
                                                        const engine::BehaviourRegistry& registry);
/// The programs install the solver's check at start (before any thread of theirs runs).
void installClearCheck(ClearCheckMaker maker);
/// A check from the installed maker; null when the program installed none.
std::unique_ptr<ClearCheck> makeClearCheck(const engine::Content& content, const engine::BehaviourRegistry& registry);

}  // namespace levels
