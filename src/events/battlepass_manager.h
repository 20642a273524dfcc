#pragma once

#include <cstdint>

#include "core/state/kept_state.h"

namespace peaks {

// What a finished action adds to the season pass's missions: the coins earned and the prestart
// boosters used, so far.
struct DailyMissionData {
    int32_t Coins = 0;
    bool PreJokers = false;
    bool Fan = false;
    bool Plane = false;
};

// UNBUILT: the season pass; their states pass through the saved game unchanged. Init listens for a level
// left unfinished by the previous run.
class BattlepassManager : public KeptState {
public:
    void Init();
    void OnLastGameLost() { ++levels_lost_; }
    int LevelsLost() const { return levels_lost_; }
    engine::json::object GetState() const { return GetStates(); }
    // UNBUILT: the golden ticket and the missions come with the season pass; until then the ticket
    // is only remembered and mission data is dropped, as while no pass is active.
    void TicketBought() { ticket_bought_ = true; }
    bool IsTicketBought() const { return ticket_bought_; }
    void UpdateMissionsValue(const DailyMissionData&) {}

private:
    int levels_lost_ = 0;
    bool ticket_bought_ = false;
};

} // namespace peaks
