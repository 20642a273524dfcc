#include "content/statistics/unbuilt.h"

#include "core/server_time.h"

namespace peaks::stat_unbuilt {

namespace {
ServiceKeys& CurrentKeys() {
    static ServiceKeys keys;
    return keys;
}
} // namespace

ServerTime& Clock() { // UNBUILT: Game::ServerTime()
    static ServerTime clock;
    return clock;
}
int64_t Now() {
    return Clock().Now();
}

const ServiceKeys& Keys() { // UNBUILT: ServiceConfig::Current()
    return CurrentKeys();
}
void SetKeys(ServiceKeys keys) { // UNBUILT: ServiceConfig::Set
    CurrentKeys() = std::move(keys);
}

} // namespace peaks::stat_unbuilt
