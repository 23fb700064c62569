#pragma once

#include <atomic>
#include <chrono>

namespace solver {

/// When work that can be resumed hands back: once a deadline has passed, or as soon as someone asks it to
/// stop. Checked between two frames of a level run, so it hands back within a frame's time.
class Pause {
public:
    using Clock = std::chrono::steady_clock;

    /// Due at `deadline`, or once `*stop` is true (`stop` may be null; it must outlive the pause).
    explicit Pause(Clock::time_point deadline, const std::atomic<bool>* stop = nullptr)
        : deadline_(deadline), stop_(stop) {}
    /// Never due: the work runs to its end.
    static Pause never() { return Pause(Clock::time_point::max()); }
    /// Due `milliseconds` from now.
    static Pause after(double milliseconds) {
        return Pause(Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double, std::milli>(milliseconds)));
    }

    bool due() const {
        if (stop_ && stop_->load(std::memory_order_relaxed)) return true;
        return deadline_ != Clock::time_point::max() && Clock::now() >= deadline_;
    }

private:
    Clock::time_point deadline_;
    const std::atomic<bool>* stop_;
};

}  // namespace solver
