/*
 * Runs a map check on a worker thread and hands its reports over through report_, which mutex_
 * guards. The check itself belongs to the worker, so poll() only copies the latest report and
 * ignores the slice it is given. start(), cancel() and the destructor go through stopThread(),
 * which raises stop_ and waits for the worker to end.
 */
#include "solver/ThreadedCheck.h"

#include <chrono>

#include "solver/MapCheck.h"

namespace solver {
namespace {

constexpr double kReportEveryMs = 50.0;

}  // namespace

ThreadedCheck::ThreadedCheck(const engine::Content& content, const engine::BehaviourRegistry& registry)
    : game_(content, registry) {
    report_.stage = levels::CheckStage::Cancelled;
}

ThreadedCheck::~ThreadedCheck() { stopThread(); }

std::unique_ptr<levels::ClearCheck> ThreadedCheck::make(const engine::Content& content,
                                                        const engine::BehaviourRegistry& registry) {
    return std::make_unique<ThreadedCheck>(content, registry);
}

void ThreadedCheck::start(const levels::MapDesign& design, double budgetSeconds) {
    // The old worker must be joined before stop_ is lowered, or it might miss the stop; assigning
    // to a thread that is still joinable would also end the program.
    stopThread();
    stop_ = false;
    CheckLimits limits;
    limits.budgetSeconds = budgetSeconds;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        report_ = levels::CheckReport{};
        report_.budgetSeconds = budgetSeconds;
    }
    // design is captured by copy, so the worker does not depend on how long the caller's object
    // lives.
    thread_ = std::thread([this, design, limits] {
        MapCheck check(game_, design, limits);
        bool over = false;
        while (!over && !stop_) {
            over = check.step(
                Pause(Pause::Clock::now() + std::chrono::milliseconds(static_cast<int>(kReportEveryMs)), &stop_));
            const std::lock_guard<std::mutex> lock(mutex_);
            report_ = check.report();
        }
    });
}

levels::CheckReport ThreadedCheck::poll(double) {
    const std::lock_guard<std::mutex> lock(mutex_);
    return report_;
}

void ThreadedCheck::cancel() {
    // Joining first means that no late report can overwrite Cancelled; a check that had finished
    // keeps its result.
    stopThread();
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!report_.over()) report_.stage = levels::CheckStage::Cancelled;
}

void ThreadedCheck::stopThread() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
}

}  // namespace solver
