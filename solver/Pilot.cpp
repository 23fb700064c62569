/*
 * Turns one look at the level into the buttons to tap in the next frame. A decision first drops
 * enemies and shots that are too new to react to, then tries firing, turning and jumping on what
 * is left, and steers over the navigation grid only when these gave no tap. The shots, height and
 * frame stored at its end are what the next decision measures movement against, so looks have to
 * arrive in frame order and less than ten frames apart for jumps and steering to happen. A pilot
 * draws its chances from its own seeded generator, so equal seeds, styles and looks give equal
 * taps.
 */
#include "solver/Pilot.h"

#include <algorithm>
#include <cmath>

namespace solver {

namespace {

constexpr float kRowBand = 0.2f;      // same floor: centres this close in height
constexpr float kShotDanger = 0.9f;   // an approaching enemy shot this close is jumped over
constexpr float kBodyDanger = 0.55f;  // an enemy this close ahead is about to touch
constexpr float kSpikeDanger = 0.5f;  // spikes this close ahead (cell centre) are jumped over
constexpr float kMinSpacing = 0.5f;   // shooting places keep this far from the enemy itself
constexpr float kFloorAbove = 0.8f;   // the next floor up, which a jump's rise passes (it tops out near 1)

constexpr float kSameThing = 0.35f;     // a sighting this close to one of the last look is the same thing
constexpr float kStillPerLook = 0.02f;  // moved less than this since the last look: standing still

bool sameRow(engine::Vec2 a, engine::Vec2 b) { return std::fabs(a.y - b.y) < kRowBand; }

bool contains(const std::vector<Button>& taps, Button b) {
    return std::find(taps.begin(), taps.end(), b) != taps.end();
}

}  // namespace

// Pairs each view with the nearest sighting of the last look, by horizontal plus vertical
// distance, and takes over its start frame; without one within kSameThing the view counts as just
// arrived. An enemy first seen at frame 100 and standing still is kept from frame 112 on; if it
// starts moving at 130, it drops out until 142.
template <class View>
void Pilot::notice(std::vector<View>& now, std::vector<Sighting>& seen, int frame) const {
    std::vector<Sighting> next;
    std::vector<View> noticed;
    for (const View& view : now) {
        Sighting sighting{view.at, frame, false};
        const Sighting* before = nullptr;
        float nearest = kSameThing;
        for (const Sighting& old : seen) {
            const float d = std::fabs(old.at.x - view.at.x) + std::fabs(old.at.y - view.at.y);
            if (d < nearest) {
                nearest = d;
                before = &old;
            }
        }
        if (before) {
            sighting.moving = nearest > kStillPerLook;
            // Only the change from still to moving restarts the wait; stopping or moving on keeps
            // the old start frame.
            sighting.since = sighting.moving && !before->moving ? frame : before->since;
        }
        // Stored even when not noticed yet, or its wait would begin anew at the next look.
        next.push_back(sighting);
        if (frame - sighting.since >= kReactionFrames) noticed.push_back(view);
    }
    seen = std::move(next);
    now = std::move(noticed);
}

// The grid is held by reference and must outlive the pilot.
Pilot::Pilot(const NavGrid& grid, std::uint32_t seed, PilotStyle style) : grid_(grid), rng_(seed), style_(style) {}

// The draws share one generator, so changing their order changes the style a given seed yields.
// The lowest reach stays above kMinSpacing; below it, goals would find no shooting places.
PilotStyle Pilot::randomStyle(std::mt19937& rng) {
    auto uniform = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    PilotStyle style;
    style.fireRange = uniform(1.4f, 2.0f);
    style.noise = uniform(0.0f, 0.12f);
    style.dodge = uniform(0.4f, 1.0f);
    style.reach = uniform(0.8f, 1.8f);
    style.settle = std::uniform_int_distribution<int>(6, 30)(rng);
    style.jumpShot = uniform(0.0f, 1.0f);
    style.jumpGap = std::uniform_int_distribution<int>(18, 40)(rng);
    return style;
}

// Compares the height with that of the last decision, so it has to run before decide stores the
// new one. Three frames apart, the change must stay under 0.012. On the first decision, or after a
// gap of ten frames or more, the answer is no.
bool Pilot::standing(const Observation& now) const {
    constexpr float kStillPerFrame = 0.004f;
    if (!now.grounded || now.frame - lastJumpFrame_ < style_.jumpGap) return false;
    const int frames = now.frame - previousFrame_;
    return frames > 0 && frames < 10 && std::fabs(now.at.y - previousY_) < kStillPerFrame * static_cast<float>(frames);
}

bool Pilot::chance(float p) { return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_) < p; }

// While an enemy lives, the goals are the standable cells of its row whose centres lie between
// kMinSpacing and the style's reach from it, on either side; two enemies may list the same cell
// twice. The exit becomes a goal only once the dying enemies are gone too, because it still counts
// them. The result may be empty.
std::vector<Cell> Pilot::goals(const Observation& now) const {
    std::vector<Cell> out;
    if (now.livingEnemies() > 0) {
        for (const EnemyView& enemy : now.enemies) {
            if (enemy.dying) continue;
            const Cell at = NavGrid::cellAt(enemy.at);
            for (int column = NavGrid::kFirstColumn; column < NavGrid::kFirstColumn + NavGrid::kColumns; ++column) {
                const Cell place{at.row, column};
                const float dx = std::fabs(NavGrid::centreOf(place).x - enemy.at.x);
                if (dx >= kMinSpacing && dx <= style_.reach && grid_.standable(place)) out.push_back(place);
            }
        }
    } else if (now.exitFound && now.enemies.empty()) {
        // The exit stands 0.2 above its cell's centre.
        out.push_back(grid_.landing(NavGrid::cellAt({now.exitAt.x, now.exitAt.y - 0.2f})));
    }
    return out;
}

float Pilot::goalDistance(const Observation& now) const {
    if (!now.characterPresent) return NavGrid::kUnreachable;
    const auto targets = goals(now);
    if (targets.empty()) return NavGrid::kUnreachable;
    const auto cost = grid_.distancesTo(targets);
    return cost[NavGrid::index(grid_.standingCell(now.at))];
}

// Multiplying by the direction makes the distance positive in front, whichever way the character
// faces: at x 4.5 facing left (-1), an enemy at 3.0 is 1.5 ahead.
bool Pilot::wantsFire(const Observation& now) const {
    if (now.shotInFlight || now.direction == 0) return false;
    return std::any_of(now.enemies.begin(), now.enemies.end(), [&](const EnemyView& e) {
        const float ahead = (e.at.x - now.at.x) * static_cast<float>(now.direction);
        return !e.dying && sameRow(e.at, now.at) && ahead > 0.0f && ahead < style_.fireRange;
    });
}

bool Pilot::enemyBehindInRange(const Observation& now) const {
    return std::any_of(now.enemies.begin(), now.enemies.end(), [&](const EnemyView& e) {
        const float ahead = (e.at.x - now.at.x) * static_cast<float>(now.direction);
        return !e.dying && sameRow(e.at, now.at) && ahead < 0.0f && -ahead < style_.fireRange;
    });
}

// The height may differ from kFloorAbove by kRowBand, so an enemy counts from 0.6 to 1.0 above the
// character.
bool Pilot::enemyAboveAhead(const Observation& now) const {
    if (now.shotInFlight || now.direction == 0) return false;
    return std::any_of(now.enemies.begin(), now.enemies.end(), [&](const EnemyView& e) {
        const float ahead = (e.at.x - now.at.x) * static_cast<float>(now.direction);
        const float above = e.at.y - now.at.y;
        return !e.dying && above > kFloorAbove - kRowBand && above < kFloorAbove + kRowBand && ahead > 0.3f &&
               ahead < style_.fireRange;
    });
}

bool Pilot::danger(const Observation& now) const {
    for (const ShotView& shot : now.enemyShots) {
        if (shot.lobbed || !sameRow(shot.at, now.at)) continue;
        const float dx = shot.at.x - now.at.x;
        if (std::fabs(dx) > kShotDanger) continue;
        // Coming closer since the last look: a shot standing still is new, and treated as coming.
        const auto before = std::min_element(previousShots_.begin(), previousShots_.end(), [&](auto& a, auto& b) {
            return std::fabs(a.at.x - shot.at.x) + std::fabs(a.at.y - shot.at.y) <
                   std::fabs(b.at.x - shot.at.x) + std::fabs(b.at.y - shot.at.y);
        });
        // The nearest earlier shot is taken for the same one only within these limits, so a new
        // shot isn't judged by another shot's path.
        const bool known = before != previousShots_.end() && std::fabs(before->at.x - shot.at.x) < 0.3f &&
                           std::fabs(before->at.y - shot.at.y) < 0.05f;
        // Both distances are taken from where the character is now, so its own running doesn't
        // pass for the shot's. A shot 0.6 away that was at 0.5 is leaving and is ignored; an equal
        // distance counts as coming.
        if (!known || std::fabs(before->at.x - now.at.x) >= std::fabs(dx)) return true;
    }
    const Cell here = NavGrid::cellAt(now.at);
    const Cell next{here.row, here.column + (now.direction >= 0 ? 1 : -1)};
    if (grid_.deadly(next) && std::fabs(NavGrid::centreOf(next).x - now.at.x) < kSpikeDanger) return true;
    return std::any_of(now.enemies.begin(), now.enemies.end(), [&](const EnemyView& e) {
        const float ahead = (e.at.x - now.at.x) * static_cast<float>(now.direction);
        return !e.dying && sameRow(e.at, now.at) && ahead > -0.2f && ahead < kBodyDanger;
    });
}

// Compares the cost left over from the place where each move would end, not counting the move
// itself, and adds at most one tap. Off the ground it does nothing, because the moves are reckoned
// from a standing cell.
void Pilot::navigate(const Observation& now, std::vector<Button>& taps) {
    const auto targets = goals(now);
    if (targets.empty() || !standing(now)) return;
    const auto cost = grid_.distancesTo(targets);
    const Cell here = grid_.standingCell(now.at);
    auto costOf = [&](Cell c) { return grid_.inside(c) ? cost[NavGrid::index(c)] : NavGrid::kUnreachable; };
    auto runTo = [&](int step) {
        const Cell side{here.row, here.column + step};
        if (!grid_.inside(side) || grid_.solid(side)) return NavGrid::kUnreachable;
        // Spikes are crossed by jumping, so the cost that matters is that of the cell beyond them.
        if (grid_.deadly(side)) return costOf(grid_.landing({here.row, here.column + 2 * step}));
        return costOf(grid_.landing(side));
    };
    const int dir = now.direction >= 0 ? 1 : -1;
    const float stay = costOf(here);
    const float ahead = runTo(dir);
    const float behind = runTo(-dir);
    float jump = NavGrid::kUnreachable;
    for (int up : {1, 2})
        for (int aside : {0, dir}) {
            const Cell top{here.row - up, here.column + aside};
            if (grid_.standable(top)) jump = std::min(jump, costOf(top));
        }
    // A jump must beat both staying and going ahead. With costs of 10 here, 12 ahead and 8 behind,
    // and no better jump, the character turns once the last turn is style_.settle frames old.
    if (jump < std::min(stay, ahead)) {
        taps.push_back(Button::Jump);
    } else if (behind < ahead && (behind < stay || ahead > stay) && now.frame - lastTurnFrame_ >= style_.settle) {
        taps.push_back(Button::Run);
    }
}

std::vector<Button> Pilot::decide(const Observation& seen) {
    std::vector<Button> taps;
    Observation now = seen;
    notice(now.enemies, enemiesSeen_, now.frame);
    notice(now.enemyShots, shotsSeen_, now.frame);
    if (now.characterPresent && !now.dying) {
        if (wantsFire(now)) taps.push_back(Button::Attack);
        else if (!now.shotInFlight && enemyBehindInRange(now)) taps.push_back(Button::Run);
        // A failed dodge roll falls through to the jump shot, and either jump may join a shot or a
        // turn of the same decision.
        if (standing(now) && danger(now) && chance(style_.dodge)) taps.push_back(Button::Jump);
        else if (standing(now) && enemyAboveAhead(now) && chance(style_.jumpShot)) taps.push_back(Button::Jump);
        // Navigation gets the unfiltered look: with unnoticed enemies dropped, goals could take
        // the level for empty and head for the exit.
        if (taps.empty()) navigate(seen, taps);
        if (chance(style_.noise)) {
            const Button extra = kButtons[std::uniform_int_distribution<std::size_t>(0, kButtons.size() - 1)(rng_)];
            if (!contains(taps, extra)) taps.push_back(extra);
        }
    }
    // Also unfiltered, so that danger can find an earlier position for a shot that has only just
    // been noticed.
    previousShots_ = seen.enemyShots;
    previousFrame_ = now.frame;
    previousY_ = now.at.y;
    // Noise taps count here too, so a random turn or jump starts its waiting time as well.
    if (contains(taps, Button::Run)) lastTurnFrame_ = now.frame;
    if (contains(taps, Button::Jump)) lastJumpFrame_ = now.frame;
    return taps;
}

}  // namespace solver
