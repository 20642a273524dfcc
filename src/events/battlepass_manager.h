#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/event.h"
#include "engine/base/json.h"
#include "engine/base/object.h"
#include "events/battlepass_settings.h"
#include "events/daily_mission.h"
#include "events/daily_mission_data.h"

namespace peaks {

class BattlepassAdventure;
class DailyMission;

// The stored form of the season pass under "battlepass".
struct BattlepassStates {
    BattlepassStates() = default;
    explicit BattlepassStates(const engine::json::object& state);
    engine::json::object ToDictionary() const;

    std::vector<std::string> Completed;
    std::vector<std::string> Chosen;
    engine::json::object Active;
    std::vector<std::string> Given;
    int64_t Time = 0;
    bool Ticket = false;
    int32_t MissionsHash = 0;
    bool RewardsClaimed = false;
};

// The season pass: the two reward tracks with their thresholds, the points (the currency
// BattlepassPoints) that reach them, the golden ticket that opens the paid track, and the finish
// of a season. The season itself is the adventure "Battlepass", which calls Start and
// FinishBattlepass. The daily missions earn the points: a few are chosen per period, one counts
// at a time, and a claimed one pays its points.
class BattlepassManager : public engine::Object {
public:
    using Action = engine::Callback<void()>;
    using Thresholds = std::map<int32_t, std::map<RewardPosition, DailyMissionReward*>>;
    static constexpr const char* SettingsFileName = "BattlepassSettings";

    BattlepassManager();
    ~BattlepassManager() override;

    // Null (nothing stored) leaves a new player's pass.
    void ReadStates(const engine::json::object* state);
    void Init();
    // Also makes reached rewards available.
    engine::json::object GetState();
    void Start();
    void FinishBattlepass();
    // The adventures list holds the pass and its season runs.
    bool IsActive() const;

    // ---- missions ----
    void OnLastGameLost();
    int LevelsLost() const { return levels_lost_; }
    void UpdateMissionsValue(const DailyMissionData& data);
    // The chosen missions in list order, after a period reset when one is due.
    std::vector<DailyMission*> GetMissions();
    DailyMission* GetExecutableMission();
    // Ready to complete, then counting, then waiting, then completed.
    std::vector<DailyMission*> GetSortedMissionsForScroll();
    // Claims a batch of ready missions, paying their points in one reward.
    void CompleteMissions(const std::vector<DailyMission*>& missions);
    void CompleteMission(const std::string& id);
    void CompleteMission(const DailyMission& mission) { CompleteMission(mission.GetId()); }
    bool HaveSmthToShow();
    bool CanShowMissions() const;
    bool IsMaxedPoints() const;
    // The points of the ready missions would complete the pass.
    bool IsNextCompleteMaxedPoints() const;
    void MakeMissionsShown();
    // The pass's tutorials of the missions and of the track's rewards, each shown once.
    void ShowTutorialMissions();
    void ShowTutorialReward();
    void SetMissionsChosen();
    void SetNextActiveMission();
    bool IsMissionsChanged() const;
    void InitFromStates();
    // The sum, wrapping at 32 bits, of the missions' hashes.
    static int32_t GetMissionsHash(const std::vector<std::unique_ptr<DailyMission>>& missions);
    // Seconds to the next mission period, counted from the season's start.
    int64_t GetTimeLeft() const;
    // A mission period boundary passed since the missions were last chosen.
    bool CheckTimePassed() const;
    std::string GetIconByCondition(DailyMissionType type, CardRank rank, CardSuit suit, BoosterId booster,
                                   PrematchBoosterType prematch) const;
    std::string GetIconByCondition(const DailyMission& mission) const;
    std::string GetIconBGByCondition(DailyMissionType type) const;
    std::string GetIconBGByCondition(const DailyMission& mission) const { return GetIconBGByCondition(mission.Type); }
    std::vector<std::string> GetIconsNames() const;
    std::string GetChestIcon(ChestType type) const;

    // ---- rewards ----
    int32_t Points() const;
    // Makes every reached reward available (paid ones with the ticket); true when any became so.
    bool TryMakeAvailableRewards();
    // The track rewards, then the final reward.
    std::vector<DailyMissionReward*> GetRewards();
    Thresholds GetSortedRewards();
    // Segment start, points, segment end, thresholds passed.
    std::array<int32_t, 4> GetStatusBarValues() const;
    int32_t GetVehiclePosition() const;
    bool IsPointsEnoughToGetReward(const std::string& id);
    void GiveRewardToPlayer(const std::string& id, Action on_reward_given);
    void GiveRewardToPlayer(const DailyMissionReward& reward) { GiveRewardToPlayer(reward.GetId(), nullptr); }
    void GiveFinalRewardToPlayer();
    void GiveAllAvailableRewardsToPlayer();
    bool AllRewardsTakenOrAvailable() const;
    void MakeRewardsShown();
    void FinishEarlier();

    // ---- golden ticket ----
    bool CanBuyTicket() const;
    void TryBuyTicket();
    // The ticket's reward item was granted.
    void TicketBought() { ticket_bought_ = true; }
    void UnbuyTicket();
    bool IsTicketBought() const { return ticket_bought_; }
    // The paid step of buying the ticket, for a purchase that completes after a restart: its
    // reward is granted with the source "GoldenTicket" and `on_popup_closed` runs once the
    // reward's popup has closed.
    void OnTicketPaid(Action on_popup_closed);

    engine::Event<> OnChangeListeners;
    // Raised once `Missions` holds new objects (a period reset, the missions read anew, or the
    // list emptied at the pass's end): whoever kept a mission of the old list lets it go.
    engine::Event<> OnMissionsRebuiltListeners;
    BattlepassSettings Settings;
    std::vector<std::unique_ptr<DailyMission>> Missions;
    std::vector<std::unique_ptr<DailyMissionReward>> Rewards;
    std::unique_ptr<DailyMissionFinalReward> FinalReward;
    int64_t TimeStampLast = 0;
    int32_t MissionsHash = 0;
    // The last season has been finished and its rewards handed out.
    bool RewardsClaimed = false;
    DailyMission* TrackedMission = nullptr;

    // The missions anew from the settings (the developers' reset of all missions).
    void GetFromSettings();

private:
    BattlepassAdventure* Adventure() const;
    int64_t SeasonStart() const;
    int32_t FinalCount() const;
    void InitRewardStates();
    DailyMission* FindMission(const std::string& id) const;
    // Moves the mission to the end of the list.
    void MoveToEnd(const DailyMission* mission);
    std::vector<DailyMission*> ReadyMissions() const;
    void OnTicketSpent(bool paid);
    void GrantTicketReward(Action on_popup_closed);

    std::unique_ptr<BattlepassStates> states_;
    int levels_lost_ = 0;
    bool ticket_bought_ = false;
};

} // namespace peaks
