/*
 * Runs the check of a map as a chain of stages that can pause inside most of them. step() drives
 * the current stage's worker (the search, the centring or a single play), and when it finishes its
 * result is stored and the next worker set up. The script goes from the search to the centring,
 * and a plain play tests it before clear_ is set and played with jitter. report() may be called at
 * any stage and translates it for the caller.
 */
#include "solver/MapCheck.h"

#include "solver/HeldOut.h"
#include "solver/Tolerance.h"

namespace solver {
namespace {

using Clock = std::chrono::steady_clock;

// These budgets bind the search alone; the centring and the plays after it are given none.
SolveLimits searchLimits(const CheckLimits& limits) {
    SolveLimits out;
    out.budgetSeconds = limits.budgetSeconds;
    out.frameBudget = limits.frameBudget;
    return out;
}

}  // namespace

MapCheck::MapCheck(const GameContent& game, const levels::MapDesign& design, CheckLimits limits)
    : game_(game),
      course_(Course::of(design)),
      limits_(limits),
      search_(game, course_, limits.clockMs, searchLimits(limits)) {}

double MapCheck::elapsed() const {
    // The time stands still once the check is over, so later reports agree with each other.
    if (stage_ == Stage::Over) return seconds_;
    return started_ ? std::chrono::duration<double>(Clock::now() - start_).count() : 0.0;
}

bool MapCheck::step(const Pause& pause) {
    if (!started_) {
        started_ = true;
        start_ = Clock::now();
    }
    // A finished stage runs straight on into the next within the same call; step() returns only
    // when a worker pauses or the check is over.
    for (;;) {
        switch (stage_) {
            case Stage::Searching:
                if (!search_.step(pause)) return false;
                searched();
                break;
            case Stage::Centring:
                if (!centring_->step(pause)) return false;
                centred();
                break;
            case Stage::Confirming:
                if (!play_->step(pause)) return false;
                confirmed();
                break;
            case Stage::Measuring:
                if (!play_->step(pause)) return false;
                frames_ += play_->frames();
                figure_.cleared += play_->cleared() ? 1 : 0;
                ++figure_.plays;
                play_.reset();
                if (figure_.plays < limits_.plays) {
                    // The count has just gone up, so it is also the number of the next jitter: for
                    // 500 plays, run 0 comes from confirmed() and runs 1 to 499 from here.
                    play_.emplace(game_, course_, limits_.clockMs,
                                  clear_.shifted(HeldOut::jitter(figure_.plays, clear_.size())));
                } else {
                    // Taken before the stage changes, because elapsed() answers with seconds_
                    // itself once the stage is Over.
                    seconds_ = elapsed();
                    stage_ = Stage::Over;
                }
                break;
            case Stage::Over: return true;
        }
    }
}

void MapCheck::searched() {
    const SolveResult& found = search_.result();
    found_ = found.cleared;
    if (!found_) {
        seconds_ = elapsed();
        stage_ = Stage::Over;
        return;
    }
    centring_.emplace(game_, course_, limits_.clockMs, found.script);
    stage_ = Stage::Centring;
}

void MapCheck::centred() {
    frames_ += centring_->frames();
    play_.emplace(game_, course_, limits_.clockMs, centring_->script());
    stage_ = Stage::Confirming;
}

// Decides which script gets measured: the centred one if its plain play clears, otherwise the one
// the search found. The centring moved taps one at a time, so the whole is played once more before
// it is relied on.
void MapCheck::confirmed() {
    frames_ += play_->frames();
    if (play_->cleared()) {
        clearFrame_ = play_->end().frame;
        // Cut from the frame after the clear, so a tap in the clearing frame itself stays.
        clear_ = centring_->script().before(clearFrame_ + 1);
    } else {  // the search's own clear, confirmed as it was found
        clearFrame_ = search_.result().clearFrame;
        clear_ = search_.result().script;
    }
    // Released only now, since the lines above still read its script.
    centring_.reset();
    figure_ = HeldOutFigure{};
    play_.emplace(game_, course_, limits_.clockMs, clear_.shifted(HeldOut::jitter(0, clear_.size())));
    stage_ = limits_.plays > 0 ? Stage::Measuring : Stage::Over;
    if (stage_ == Stage::Over) seconds_ = elapsed();
}

levels::CheckReport MapCheck::report() const {
    using levels::CheckStage;
    levels::CheckReport r;
    const SolveResult& search = search_.result();
    r.seconds = elapsed();
    r.budgetSeconds = limits_.budgetSeconds;
    // frames_ grows when the centring or a play ends, so a report taken midway leaves out the
    // frames of the one still running.
    r.frames = search.effort.frames + frames_;
    r.attempts = search.effort.attempts;
    r.deaths = search.effort.deaths;
    r.clockMs = limits_.clockMs;
    r.spread = Tolerance::kSpread;
    switch (stage_) {
        case Stage::Searching: r.stage = CheckStage::Searching; break;
        case Stage::Centring:
        case Stage::Confirming:
            // Confirming is reported as centring with every tap done, for example 12 of 12, as
            // moving taps never changes their number.
            r.stage = CheckStage::Centring;
            r.done = centring_ ? static_cast<int>(centring_->done()) : static_cast<int>(search.script.size());
            r.total = static_cast<int>(search.script.size());
            break;
        case Stage::Measuring:
            r.stage = CheckStage::Measuring;
            r.done = figure_.plays;
            r.total = limits_.plays;
            break;
        case Stage::Over: r.stage = found_ ? CheckStage::Cleared : CheckStage::NoClear; break;
    }
    // The clear's figures are filled in only here, because figure_ is still partial while
    // measuring.
    if (r.stage == CheckStage::Cleared) {
        r.replay = clear_.toLines();
        r.clearFrame = clearFrame_;
        r.taps = static_cast<int>(clear_.size());
        r.plays = figure_.plays;
        r.cleared = figure_.cleared;
        r.tolerance = figure_.percent();
        r.low = figure_.low();
        r.high = figure_.high();
    }
    if (r.stage == CheckStage::NoClear) {
        // A recorded best death gives the exact spot; otherwise the centre of the furthest cell
        // reached is reported, and died is not set.
        if (search.bestDeath) {
            r.died = true;
            r.row = search.bestDeath->cell.row;
            r.column = search.bestDeath->cell.column;
            r.x = search.bestDeath->at.x;
            r.y = search.bestDeath->at.y;
        } else {
            r.row = search.furthestCell.row;
            r.column = search.furthestCell.column;
            const engine::Vec2 centre = NavGrid::centreOf(search.furthestCell);
            r.x = centre.x;
            r.y = centre.y;
        }
    }
    return r;
}

}  // namespace solver
