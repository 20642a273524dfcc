/*
 * Serves the time from one ServerTime, created on first use and shared by later calls.
 */
#include "content/statistics/unbuilt.h"

#include "core/server_time.h"

namespace peaks::stat_unbuilt {

ServerTime& Clock() { // UNBUILT: Game::ServerTime()
    static ServerTime clock;
    return clock;
}
int64_t Now() {
    return Clock().Now();
}

} // namespace peaks::stat_unbuilt
