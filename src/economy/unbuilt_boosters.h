#pragma once

#include <cstdint>

#include "economy/booster_id.h"
#include "economy/prestart_booster_id.h"

// UNBUILT: the boosters' and prestart boosters' managers are being written beside this code. The
// reward kinds reach them only through these calls, which keep the counts here until the managers
// land; then each body becomes the manager's call.
namespace peaks::unbuilt {

void BoostersAdd(BoosterId id, int32_t count);                            // BoostersManager.Add
int32_t BoostersGetCount(BoosterId id);                                   // BoostersManager.GetCount
void PrestartBoostersAdd(PrestartBoosterId id, int32_t count);            // PrestartBoostersManager.Add
int32_t PrestartBoostersGetCount(PrestartBoosterId id);                   // PrestartBoostersManager.GetCount
void PrestartBoostersAddInfin(PrestartBoosterId id, int64_t secs);        // PrestartBoostersManager.AddInfin
int64_t PrestartBoostersCalcInfinLeftSecs(PrestartBoosterId id);          // .CalcInfinLeftSecs
void PrestartBoostersSetTimerVisible(PrestartBoosterId id, bool visible); // .SetTimerVisible
bool PrestartBoostersTimerVisible(PrestartBoosterId id);

} // namespace peaks::unbuilt
