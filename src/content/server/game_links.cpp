#include "content/server/game_links.h"

#include "core/game.h"
#include "core/server_time.h"
#include "engine/services/device_info.h"
#include "engine/services/reachability.h"
#include "engine/services/services.h"
#include "engine/services/wall_clock.h"

namespace peaks::links {

namespace {
int64_t fixed_now = 0;
}

// The game clock while the registry lives; before it is built (tools, the server's own tests)
// the device clock.
int64_t Now() {
    if (fixed_now != 0) return fixed_now;
    if (Game::Built()) return Game::ServerTime().Now();
    return engine::Services::Clock().NowMillis() / 1000;
}

void SetNow(int64_t now) {
    fixed_now = now;
}

std::string DeviceId() {
    return engine::Services::Device().UniqueId();
}

bool InternetReachable() {
    return engine::Services::Network().InternetReachable();
}

} // namespace peaks::links
