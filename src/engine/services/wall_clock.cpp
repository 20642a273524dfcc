/*
 * Reads the system's time, and moves a hand-driven clock by seconds.
 */
#include "engine/services/wall_clock.h"

#include <chrono>

#include "engine/base/numbers.h"

namespace engine {

int64_t SystemClock::NowMillis() const {
    using namespace std::chrono;
    // Can jump backwards when the system's date is changed.
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void VirtualClock::Advance(double seconds) {
    // Advance(1.5) adds 1500.
    now_ += ToInt64(seconds * 1000.0);
}

} // namespace engine
