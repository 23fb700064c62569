#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "solver/Button.h"
#include "solver/NavGrid.h"
#include "solver/Observation.h"

namespace solver {

/// How one attempt of the pilot plays: drawn afresh for every attempt, so that retries differ.
struct PilotStyle {
    float fireRange = 1.9f;  ///< fires at an enemy ahead in its row closer than this (world units)
    float noise = 0.03f;     ///< chance per decision of one extra random tap
    float dodge = 0.8f;      ///< chance of jumping over a shot or an enemy about to touch
    float reach = 1.6f;      ///< cells within this distance of an enemy in its row count as shooting places
    int settle = 12;         ///< frames after a turn before navigation turns again
    float jumpShot = 0.5f;   ///< chance of jumping to fire at an enemy a floor above, ahead and in range
    int jumpGap = 24;        ///< frames after a jump before the next one
};

/// Proposes the taps of one decision from what it sees: fire at an enemy ahead in the same row, turn to
/// one behind, jump over danger, and otherwise head for the nearest shooting place (or the open exit)
/// along the navigation grid, with some noise. It plans nothing ahead: the search does. Like a person it
/// reacts only to what it has had time to notice: an enemy or shot that came into view or started moving
/// less than kReactionFrames ago is not fired at, turned to or dodged yet.
class Pilot {
public:
    static constexpr int kReactionFrames = 12;

    Pilot(const NavGrid& grid, std::uint32_t seed, PilotStyle style);

    /// A style drawn from `rng` around the defaults.
    static PilotStyle randomStyle(std::mt19937& rng);

    /// The buttons to tap in the next frame (possibly none).
    std::vector<Button> decide(const Observation& seen);

    /// The navigation cost from the character to its current goal (the nearest shooting place, or the
    /// exit once no enemy is left); NavGrid::kUnreachable when there is none.
    float goalDistance(const Observation& now) const;

private:
    /// An enemy or shot followed from one look to the next.
    struct Sighting {
        engine::Vec2 at;
        int since = 0;  ///< the frame it came into view or started moving
        bool moving = false;
    };
    /// Matches what is seen now with the last look's sightings and keeps the noticed ones in `now`.
    template <class View>
    void notice(std::vector<View>& now, std::vector<Sighting>& seen, int frame) const;

    std::vector<Cell> goals(const Observation& now) const;
    bool wantsFire(const Observation& now) const;
    bool enemyBehindInRange(const Observation& now) const;
    bool danger(const Observation& now) const;
    bool enemyAboveAhead(const Observation& now) const;
    void navigate(const Observation& now, std::vector<Button>& taps);
    bool chance(float p);
    /// On the ground and not moving up or down: the ground check also holds inside the floors a jump
    /// passes through, and jumping again from there flings the character up.
    bool standing(const Observation& now) const;

    const NavGrid& grid_;
    std::mt19937 rng_;
    PilotStyle style_;
    std::vector<ShotView> previousShots_;
    std::vector<Sighting> enemiesSeen_;
    std::vector<Sighting> shotsSeen_;
    int lastTurnFrame_ = -1000;
    int lastJumpFrame_ = -1000;
    int previousFrame_ = -1000;
    float previousY_ = 0.0f;
};

}  // namespace solver
