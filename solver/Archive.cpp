/*
 * Keeps one script prefix per situation and picks where the search goes on from. offer fills the
 * map and choose draws a place at random by weight. The visits and fruitful counts steer both that
 * draw and whether offer may replace a known place.
 */
#include "solver/Archive.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace solver {

namespace {

constexpr int kBarrenVisits = 3;          // tried this often without finding anything new
constexpr float kDistanceScale = 150.0f;  // navigation cost at which a place's weight has fallen to 1/e
constexpr double kPerProgress = 0.15;     // weight falls by e^-1.5 for each enemy more left

double weight(const Place& place, int top) {
    // 4 visits with 1 fruitful give barren = 3, so novelty is 1 / (sqrt(2) * 10), about 0.07.
    const int barren = place.visits - place.fruitful;
    const double novelty = 1.0 / (std::sqrt(1.0 + place.fruitful) * (1.0 + barren * barren));
    const double near = std::exp(-std::min(place.goalDistance, 2000.0f) / kDistanceScale);
    return novelty * (0.2 + near) * std::exp(kPerProgress * (Archive::progress(place.key) - top));
}

}  // namespace

Place* Archive::offer(const PlaceKey& key, const Script& script, int frame, float goalDistance) {
    // std::map nodes stay put, so returned pointers survive later insertions, but a replacement
    // overwrites the same Place and resets its counts.
    auto [it, added] = places_.try_emplace(key);
    Place& place = it->second;
    if (!added) {
        const bool barren = place.visits >= kBarrenVisits && place.fruitful == 0;
        if (!barren || place.frame == frame) return nullptr;
    }
    place = Place{key, script, frame, goalDistance, 0, 0};
    return &place;
}

// Never lowers visits; if fruitful is 0, offer may now replace the place.
void Archive::doom(Place& place) { place.visits = std::max(place.visits, kBarrenVisits); }

Place& Archive::choose(std::mt19937& rng) {
    // Measuring from the best progress keeps the leaders' last factor at 1 however many enemies
    // remain.
    int top = std::numeric_limits<int>::min();
    for (const auto& [key, place] : places_) top = std::max(top, progress(key));
    std::vector<Place*> pool;
    std::vector<double> weights;
    for (auto& [key, place] : places_) {
        pool.push_back(&place);
        weights.push_back(weight(place, top));
    }
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
    return *pool[pick(rng)];
}

// Returns null for an empty archive; on a full tie the smaller key stays, since it comes first in
// the map.
const Place* Archive::best() const {
    const Place* out = nullptr;
    for (const auto& [key, place] : places_)
        if (!out || progress(key) > progress(out->key) ||
            (progress(key) == progress(out->key) && place.goalDistance < out->goalDistance))
            out = &place;
    return out;
}

}  // namespace solver
