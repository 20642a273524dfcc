#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "events/challenge.h"

namespace peaks {

class ChallengeLotteryPopup;
class ChallengeLotterySettings;
struct ChallengeLotterySlotSettings;

class ChallengeLotteryState : public ChallengeState {
public:
    engine::json::object GetState() const override;
    void SetState(const engine::json::object* state) override;

    // The next level with a ticket.
    int32_t NextRewardedLevel = 0;
    // Cards drawn so far.
    int32_t RewardedTicketsCount = 0;
    // Ticket levels met, won or lost.
    int32_t EncounteredTimes = 0;
};

// One place on the scratch card.
struct ChallengeLotteryTicketSlot {
    const ChallengeLotterySlotSettings* Settings = nullptr;
    // One of the three that show the prize.
    bool IsReward = false;
};

// Puts a lottery ticket into some levels: the one after the start, then one a random number of
// levels further on, and some fixed levels played for the first time. Winning a ticket level
// gives a scratch card whose prize shows three times. Once started it stays on for good.
class ChallengeLottery : public Challenge {
public:
    static constexpr std::array<int32_t, 3> DistributionNumbers{3, 2, 1};

    explicit ChallengeLottery(std::shared_ptr<const ChallengeSettings> settings);
    ~ChallengeLottery() override;

    bool IsActive() const override;
    void OpenPopup() override {}
    void UpdateAfterWinLevel(const Currencies& currencies) override;
    std::shared_ptr<peaks::Reward> FindReward(int32_t levels_completed) override;
    void UpdateAfterLoseLevel() override;
    void Start(int64_t time, int32_t levels_completed) override;
    Popup* GetPreRewardPopup() override;
    void OpenPreRewardPopup(engine::Callback<void()> callback) override;

    // The level about to be played carries a ticket.
    bool IsActiveOnCurrentLevel() const;
    int32_t GetNextRewardedLevel() const;
    // Draws a new card and returns its prize.
    std::shared_ptr<peaks::Reward> GetReward();
    int32_t GetEncouteredTimes() const { return state_.EncounteredTimes; }
    const ChallengeLotteryState& LotteryState() const { return state_; }
    ChallengeLotteryState& LotteryState() { return state_; }
    const ChallengeLotterySettings& LotterySettings() const { return lottery_settings_; }

    // The current card, in display order.
    std::vector<ChallengeLotteryTicketSlot> Slots;
    // The current card's prize.
    std::shared_ptr<peaks::Reward> Reward;
    engine::Ref<ChallengeLotteryPopup> PreRewardPopup;
    const std::set<int32_t> ForcedLevels;

private:
    void AddSlots(const ChallengeLotterySlotSettings& slot, bool is_reward, int32_t count);
    void MoveTicketOn();

    ChallengeLotteryState& state_;
    const ChallengeLotterySettings& lottery_settings_;
};

} // namespace peaks
