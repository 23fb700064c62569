#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <tuple>
#include <vector>

#include "solver/Script.h"

namespace solver {

/// What tells one reached situation from another: how many enemies are left, how far the exit has got,
/// and the cell the character is in.
struct PlaceKey {
    int enemiesLeft = 0;
    int exitStage = 0;  ///< 0 shut, 1 opening, 2 open, 3 touched
    int row = 0;
    int column = 0;
    auto operator<=>(const PlaceKey&) const = default;
};

/// A reached situation and the script prefix that reaches it.
struct Place {
    PlaceKey key;
    Script script;
    int frame = 0;
    float goalDistance = 0.0f;  ///< navigation cost to the pilot's goal there
    int visits = 0;             ///< rollouts started from here
    int fruitful = 0;           ///< of those, rollouts that found a new place
};

/// Every situation reached so far, one per key, with the prefix that first reached it. The search
/// starts each rollout from a place chosen here, favouring progress (each enemy left costs weight),
/// places tried less often (barren ones fast) and places nearer their goal.
class Archive {
public:
    /// Adds a new place; a known key is kept unless its place has proved barren (often tried, never
    /// fruitful) and the newcomer differs. Returns the place when the archive changed, else null.
    Place* offer(const PlaceKey& key, const Script& script, int frame, float goalDistance);
    /// Marks a place as leading nowhere (a death followed soon after it was reached).
    static void doom(Place& place);
    /// Picks the next place to start from; the archive must not be empty.
    Place& choose(std::mt19937& rng);
    /// The place with the most progress (fewest enemies, furthest exit stage, nearest its goal).
    const Place* best() const;

    /// Progress of a key: higher is further.
    static int progress(const PlaceKey& key) { return key.exitStage - 10 * key.enemiesLeft; }

private:
    std::map<PlaceKey, Place> places_;
};

}  // namespace solver
