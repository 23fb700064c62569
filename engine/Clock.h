#pragma once

#include <cstdint>

namespace engine {

/// The monotonic clock that seeds the fresh random generators; injectable so headless runs repeat.
class Clock {
public:
    virtual ~Clock() = default;
    /// Milliseconds of the monotonic clock.
    virtual std::int64_t milliseconds() const = 0;
};

/// The real monotonic clock of the machine.
class SystemClock final : public Clock {
public:
    std::int64_t milliseconds() const override;
};

/// A clock that moves only when told to: headless runs and tests.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(std::int64_t startMs = 0) : micros_(startMs * 1000) {}
    std::int64_t milliseconds() const override { return micros_ / 1000; }
    /// Moves the clock forward by `seconds` (rounded to microseconds).
    void advance(double seconds) { micros_ += static_cast<std::int64_t>(seconds * 1e6 + 0.5); }

private:
    std::int64_t micros_;
};

}  // namespace engine
