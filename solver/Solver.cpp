/*
 * Searches for a clearing script as a state machine that step() drives and can leave at a pause
 * and re-enter, since its whole state lives in members. After Begin it chooses a place to
 * continue, replays that place's prefix if no live run can go on, plays a rollout, and then either
 * confirms a clear or returns to choosing. liveScript_ is the input that live_ is playing, so the
 * two change together. from_ and found_ point into the archive while further places are offered,
 * so archived places must keep their addresses.
 */
#include "solver/Solver.h"

#include <algorithm>
#include <utility>

#include "solver/GameContent.h"
#include "solver/LevelRun.h"

namespace solver {

namespace {

constexpr int kDecisionEvery = 3;  // frames between two looks of the pilot
constexpr int kRecordEvery = 6;    // frames between two offers to the archive
constexpr int kDoomFrames = 30;    // a place reached this shortly before a death is taken as doomed

using Clock = std::chrono::steady_clock;

// Unsigned overflow wraps, so the result is fixed for given inputs. The constructor seeds the
// search with it: an equal clock, level and salt give equal draws.
std::uint32_t mix(std::uint64_t a, std::uint64_t b) {
    std::uint64_t x = a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull + (a << 6) + (a >> 2));
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 29;
    return static_cast<std::uint32_t>(x);
}

int exitStage(const Observation& seen) {
    if (seen.exitTouched) return 3;
    if (seen.exitStatus == "Go") return 2;
    if (seen.exitStatus == "View") return 1;
    return 0;
}

}  // namespace

// measure_ is built on grid_, so grid_ has to stay declared before it. It serves only to measure
// goal distances; the rollouts draw pilots of their own.
Solver::Solver(const GameContent& game, const Course& course, std::int64_t clockMs, SolveLimits limits)
    : game_(game),
      course_(course),
      clockMs_(clockMs),
      limits_(limits),
      grid_(course.cells()),
      measure_(grid_, 0, PilotStyle{}),
      rng_(mix(static_cast<std::uint64_t>(clockMs), static_cast<std::uint64_t>(course.level())) ^ limits.salt) {}

Solver::~Solver() = default;

PlaceKey Solver::keyOf(const Observation& seen) const {
    const Cell cell = seen.grounded ? grid_.standingCell(seen.at) : NavGrid::cellAt(seen.at);
    return {seen.livingEnemies(), exitStage(seen), cell.row, cell.column};
}

double Solver::elapsed() const { return std::chrono::duration<double>(Clock::now() - started_).count(); }

// Asked only between rollouts, so a replay or rollout under way is finished first and the totals
// can pass the budget.
bool Solver::spent() const {
    return elapsed() >= limits_.budgetSeconds ||
           (limits_.frameBudget > 0 && result_.effort.frames >= limits_.frameBudget);
}

SolveResult Solver::solve(const std::function<void(const SolveProgress&)>& onProgress) {
    onProgress_ = onProgress;
    step(Pause::never());
    return result_;
}

bool Solver::step(const Pause& pause) {
    for (;;) {
        switch (phase_) {
            case Phase::Begin:
                begin();
                phase_ = Phase::Choose;
                break;
            case Phase::Choose:
                if (spent()) {
                    finish();
                    phase_ = Phase::Over;
                    break;
                }
                from_ = nullptr;
                if (!continueLive_ || !live_) {
                    from_ = &archive_.choose(rng_);
                    ++from_->visits;
                    live_ = std::make_unique<LevelRun>(game_, course_, clockMs_);
                    liveScript_ = from_->script;
                    phase_ = Phase::Replay;
                } else {
                    beginRollout();
                    phase_ = Phase::Rollout;
                }
                break;
            case Phase::Replay:
                // The run starts fresh, so its frame count is the full cost of the replay; it is
                // added once, after the last slice.
                if (!live_->runTo(liveScript_, from_->frame, pause)) return false;
                result_.effort.frames += live_->frame();
                beginRollout();
                phase_ = Phase::Rollout;
                break;
            case Phase::Rollout:
                while (nextFrame_ <= endFrame_ && live_->outcome() == Outcome::Playing) {
                    if (pause.due()) return false;
                    rolloutFrame();
                }
                if (endRollout()) {
                    again_ = std::make_unique<LevelRun>(game_, course_, clockMs_, false);
                    phase_ = Phase::Confirm;
                } else {
                    afterRollout();
                    phase_ = Phase::Choose;
                }
                break;
            case Phase::Confirm:
                if (!confirm(pause)) return false;
                // A confirmed clear has set the phase to Over; a replay that came out differently
                // leaves it alone, and the search goes on.
                if (phase_ != Phase::Over) {
                    afterRollout();
                    phase_ = Phase::Choose;
                }
                break;
            case Phase::Over: return true;
        }
    }
}

void Solver::begin() {
    started_ = Clock::now();
    lastReport_ = started_;
    live_ = std::make_unique<LevelRun>(game_, course_, clockMs_);
    // Frame 1 is played without taps and archived, so choose() has at least this place when no
    // live run can go on.
    live_->runTo(liveScript_, 1);
    result_.effort.frames = 1;
    const Observation seen = live_->observe();
    archive_.offer(keyOf(seen), liveScript_, 1, measure_.goalDistance(seen));
    result_.effort.bestEnemiesLeft = seen.livingEnemies();
    continueLive_ = true;
}

void Solver::beginRollout() {
    resumedAt_ = live_->frame();
    const std::uint32_t seed = rng_();
    std::mt19937 styleRng(seed);
    pilot_.emplace(grid_, seed ^ 0x5bd1e995u, Pilot::randomStyle(styleRng));
    // With the default 40 the length is 40 to 160. Resuming at frame 7100 with length 130 would
    // end at 7230, which maxFrames cuts to 7200.
    const int length = std::uniform_int_distribution<int>(limits_.segmentFrames, 4 * limits_.segmentFrames)(rng_);
    endFrame_ = std::min(resumedAt_ + length, limits_.maxFrames);
    nextFrame_ = resumedAt_ + 1;
    found_.clear();
}

void Solver::rolloutFrame() {
    const int f = nextFrame_++;
    // The pilot looks before frames 1, 4, 7 and so on, seeing the state after the previous frame.
    // add() drops a tap that breaks the gap rule, so a decision may have no effect.
    if ((f - 1) % kDecisionEvery == 0)
        for (Button b : pilot_->decide(live_->observe())) liveScript_.add(f, b);
    live_->runTo(liveScript_, f);
    // Places are offered after frames 6, 12, 18 and so on; before(f + 1) keeps the taps up to and
    // including frame f, the prefix that led here.
    if (f % kRecordEvery == 0 && live_->outcome() == Outcome::Playing) {
        const Observation seen = live_->observe();
        const PlaceKey key = keyOf(seen);
        if (Place* added = archive_.offer(key, liveScript_.before(f + 1), f, measure_.goalDistance(seen)))
            found_.emplace_back(added, f);
        result_.effort.bestEnemiesLeft = std::min(result_.effort.bestEnemiesLeft, key.enemiesLeft);
    }
}

bool Solver::endRollout() {
    SolveProgress& effort = result_.effort;
    ++effort.attempts;
    effort.frames += live_->frame() - resumedAt_;
    effort.frontier = live_->frame();
    effort.seconds = elapsed();
    const bool alive = live_->outcome() == Outcome::Playing || live_->outcome() == Outcome::Cleared;
    if (!alive) {
        ++effort.deaths;
        // For a death in frame 100, a place found in frame 72 is doomed (28 frames before), while
        // one found in frame 66 is kept (34 before).
        for (auto& [place, frame] : found_)
            if (live_->outcomeFrame() - frame < kDoomFrames) Archive::doom(*place);
        noteDeath();
    }
    const bool fruitful = alive && !found_.empty();
    if (from_ && fruitful) ++from_->fruitful;
    return live_->outcome() == Outcome::Cleared;
}

void Solver::noteDeath() {
    const Observation seen = live_->observe();
    if (!seen.characterPresent) return;
    const PlaceKey key = keyOf(seen);
    const int progress = Archive::progress(key);
    const float distance = measure_.goalDistance(seen);
    const auto& best = result_.bestDeath;
    // More progress wins, then the smaller distance; on a full tie the earlier death stays.
    if (best && (progress < bestDeathProgress_ || (progress == bestDeathProgress_ && distance >= bestDeathDistance_)))
        return;
    result_.bestDeath = DeathPlace{seen.at, NavGrid::cellAt(seen.at), live_->outcomeFrame(), key.enemiesLeft};
    bestDeathProgress_ = progress;
    bestDeathDistance_ = distance;
}

bool Solver::confirm(const Pause& pause) {
    if (!again_->runTo(liveScript_, live_->outcomeFrame(), pause)) return false;
    SolveProgress& effort = result_.effort;
    effort.frames += again_->frame();
    const bool same = again_->outcome() == Outcome::Cleared && again_->outcomeFrame() == live_->outcomeFrame() &&
                      again_->loadedScene() == live_->loadedScene();
    again_.reset();
    // True means that the replay is done, not that it agreed; step() learns that from phase_.
    if (!same) return true;
    result_.cleared = true;
    result_.script = liveScript_.before(live_->outcomeFrame() + 1);
    result_.clearFrame = live_->outcomeFrame();
    result_.nextScene = live_->loadedScene();
    effort.enemiesLeft = 0;
    effort.seconds = elapsed();
    live_.reset();
    phase_ = Phase::Over;
    return true;
}

void Solver::afterRollout() {
    // Going on needs a level still being played, something new in this rollout and frames left.
    // Otherwise the run is dropped and the next rollout starts from the archive.
    continueLive_ = live_->outcome() == Outcome::Playing && !found_.empty() && live_->frame() < limits_.maxFrames;
    if (!continueLive_) live_.reset();
    else result_.effort.enemiesLeft = live_->observe().livingEnemies();
    if (onProgress_ && Clock::now() - lastReport_ > std::chrono::milliseconds(500)) {
        lastReport_ = Clock::now();
        onProgress_(result_.effort);
    }
}

void Solver::finish() {
    if (const Place* best = archive_.best()) {
        result_.furthest = best->script;
        result_.furthestCell = {best->key.row, best->key.column};
    }
    live_.reset();
    result_.effort.seconds = elapsed();
}

}  // namespace solver
