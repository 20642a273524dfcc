#include "economy/unbuilt_boosters.h"

#include <algorithm>
#include <map>

#include "core/game.h"
#include "core/server_time.h"

// UNBUILT: see the header.
namespace peaks::unbuilt {
namespace {
struct Held {
    std::map<BoosterId, int32_t> boosters;
    std::map<PrestartBoosterId, int32_t> prestart;
    std::map<PrestartBoosterId, int64_t> infin_end;
    std::map<PrestartBoosterId, bool> timer_visible;
};
Held& held() {
    static Held h;
    return h;
}
} // namespace

void BoostersAdd(BoosterId id, int32_t count) {
    held().boosters[id] += count;
}
int32_t BoostersGetCount(BoosterId id) {
    return held().boosters[id];
}
void PrestartBoostersAdd(PrestartBoosterId id, int32_t count) {
    held().prestart[id] += count;
}
int32_t PrestartBoostersGetCount(PrestartBoosterId id) {
    return held().prestart[id];
}
void PrestartBoostersAddInfin(PrestartBoosterId id, int64_t secs) {
    auto& end = held().infin_end[id];
    end = std::max(end, Game::ServerTime().Now()) + secs;
}
int64_t PrestartBoostersCalcInfinLeftSecs(PrestartBoosterId id) {
    return std::max<int64_t>(0, held().infin_end[id] - Game::ServerTime().Now());
}
void PrestartBoostersSetTimerVisible(PrestartBoosterId id, bool visible) {
    held().timer_visible[id] = visible;
}
bool PrestartBoostersTimerVisible(PrestartBoosterId id) {
    return held().timer_visible[id];
}

} // namespace peaks::unbuilt
