#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/state/kept_state.h"
#include "engine/base/callback.h"
#include "events/battlepass_settings.h"
#include "events/daily_mission_data.h"

namespace peaks {

class DailyMission;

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
    // The paid step of buying the ticket: its reward is granted with the source "GoldenTicket" (its
    // season-pass item marks the ticket bought) and `on_popup_closed` runs once the reward's
    // popup has closed. UNBUILT: until the season pass's reward popup is in, it runs at once.
    void OnTicketPaid(engine::Callback<void()> on_popup_closed);
    // UNBUILT: the missions shown on the level start popup; none until the pass is in.
    bool CanShowMissions() const { return false; }
    DailyMission* GetExecutableMission() const { return nullptr; }
    std::string GetIconByCondition(const DailyMission&) const { return {}; }
    std::string GetIconBGByCondition(const DailyMission&) const { return {}; }
    std::vector<std::string> GetIconsNames() const { return {}; }
    // UNBUILT: the season's mission and reward flags read by the adventures' map step and the
    // sidebar icon; until the pass is in, every reward counts as claimed and nothing is shown.
    bool RewardsClaimed = true;
    DailyMission* TrackedMission = nullptr;
    bool HaveSmthToShow() const { return false; }

    BattlepassSettings Settings;

private:
    int levels_lost_ = 0;
    bool ticket_bought_ = false;
};

} // namespace peaks
