/*
 * Reads the steady clock in whole milliseconds, so wall-clock changes do not affect it.
 */
#include "engine/Clock.h"

#include <chrono>

namespace engine {

std::int64_t SystemClock::milliseconds() const {
    using namespace std::chrono;
    return duration_cast<std::chrono::milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
