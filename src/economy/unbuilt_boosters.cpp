/*
 * Lets reward code reach booster counts, and the infinite windows and timers of prestart boosters,
 * through free functions that hold no state. Arguments and results pass unchanged, so the managers
 * decide how a negative count or an unknown id is treated. Each call asks Game for the manager
 * anew, so Game must be able to supply it by then.
 */
#include "economy/unbuilt_boosters.h"

#include "core/game.h"
#include "economy/boosters_manager.h"
#include "economy/prestart_boosters_manager.h"

// The boosters' managers are in: each call goes straight to its manager.
namespace peaks::unbuilt {

void BoostersAdd(BoosterId id, int32_t count) {
    Game::Boosters().Add(id, count);
}
int32_t BoostersGetCount(BoosterId id) {
    return Game::Boosters().GetCount(id);
}
void PrestartBoostersAdd(PrestartBoosterId id, int32_t count) {
    Game::PrestartBoosters().Add(id, count);
}
int32_t PrestartBoostersGetCount(PrestartBoosterId id) {
    return Game::PrestartBoosters().GetCount(id);
}
void PrestartBoostersAddInfin(PrestartBoosterId id, int64_t secs) {
    Game::PrestartBoosters().AddInfin(id, secs);
}
int64_t PrestartBoostersCalcInfinLeftSecs(PrestartBoosterId id) {
    return Game::PrestartBoosters().CalcInfinLeftSecs(id);
}
void PrestartBoostersSetTimerVisible(PrestartBoosterId id, bool visible) {
    Game::PrestartBoosters().SetTimerVisible(id, visible);
}
bool PrestartBoostersTimerVisible(PrestartBoosterId id) {
    return Game::PrestartBoosters().IsTimerVisible(id);
}

} // namespace peaks::unbuilt
