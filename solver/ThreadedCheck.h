#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include "levels/ClearCheck.h"
#include "solver/GameContent.h"

namespace solver {

/// The clear check on a thread of its own, beside the game's: the game's content and behaviours are only
/// read, and every play has its own engine.
class ThreadedCheck : public levels::ClearCheck {
public:
    ThreadedCheck(const engine::Content& content, const engine::BehaviourRegistry& registry);
    /// Cancels a check under way and waits for its thread.
    ~ThreadedCheck() override;

    static std::unique_ptr<levels::ClearCheck> make(const engine::Content& content,
                                                    const engine::BehaviourRegistry& registry);

    void start(const levels::MapDesign& design, double budgetSeconds) override;
    /// The thread's last report (it renews it about every 50 ms); `sliceMs` is not used.
    levels::CheckReport poll(double sliceMs) override;
    /// Asks the thread to stop and waits for it: it stops between two frames of a play.
    void cancel() override;

private:
    void stopThread();

    GameContent game_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    levels::CheckReport report_;  // guarded by mutex_
};

}  // namespace solver
