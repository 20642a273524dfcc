#pragma once

#include <cstdint>

namespace peaks {
class ServerTime;
}

// The clock that statistics stamp their events and batches with: the game's clock while the
// registry lives, and before it (tools, tests that report without a game) a clock of their own.
namespace peaks::statistics_clock {

ServerTime& Clock();
int64_t Now();

} // namespace peaks::statistics_clock
