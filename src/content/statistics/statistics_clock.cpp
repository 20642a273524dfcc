#include "content/statistics/statistics_clock.h"

#include "core/game.h"
#include "core/server_time.h"

namespace peaks::statistics_clock {

// The game's clock while the registry lives; before it (tools, tests that report without a game)
// a clock of our own.
ServerTime& Clock() {
    if (Game::Built()) return Game::ServerTime();
    static ServerTime clock;
    return clock;
}
int64_t Now() {
    return Clock().Now();
}

} // namespace peaks::statistics_clock
