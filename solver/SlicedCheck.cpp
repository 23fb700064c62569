/*
 * Runs a map check inside the caller's poll() calls. start() replaces the current check, poll()
 * moves it on and copies its report, and report_ outlives the check so that the last state can
 * still be read.
 */
#include "solver/SlicedCheck.h"

namespace solver {

SlicedCheck::SlicedCheck(const engine::Content& content, const engine::BehaviourRegistry& registry)
    : game_(content, registry) {
    report_.stage = levels::CheckStage::Cancelled;
}

std::unique_ptr<levels::ClearCheck> SlicedCheck::make(const engine::Content& content,
                                                      const engine::BehaviourRegistry& registry) {
    return std::make_unique<SlicedCheck>(content, registry);
}

void SlicedCheck::start(const levels::MapDesign& design, double budgetSeconds) {
    CheckLimits limits;
    limits.budgetSeconds = budgetSeconds;
    check_.emplace(game_, design, limits);
    report_ = check_->report();
}

levels::CheckReport SlicedCheck::poll(double sliceMs) {
    if (!check_) return report_;
    const bool over = check_->step(Pause::after(sliceMs));
    report_ = check_->report();
    // The final report is already copied, so later polls return it without doing more work.
    if (over) check_.reset();
    return report_;
}

void SlicedCheck::cancel() {
    // A finished check is already gone, so Cancelled does not overwrite its final stage.
    if (!check_) return;
    report_ = check_->report();
    report_.stage = levels::CheckStage::Cancelled;
    check_.reset();
}

}  // namespace solver
