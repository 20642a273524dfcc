#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "economy/price_json.h"
#include "economy/reward_json.h"
#include "events/adventure.h"
#include "events/adventure_reward_size.h"
#include "events/adventure_settings.h"

namespace peaks {

class ChestsIcon;
class Price;
class Reward;

class ChestsAdventureSettings : public AdventureSettings {
public:
    PriceJson SmallPrice;
    PriceJson MediumPrice;
    PriceJson LargePrice;
    // Seconds after opening before a chest opens again; negative: once per run.
    int64_t SmallChestCooldown = 0;
    int64_t MediumChestCooldown = 0;
    int64_t LargeChestCooldown = 0;
    std::vector<RewardJson> SmallRewards;
    std::vector<RewardJson> MediumRewards;
    std::vector<RewardJson> LargeRewards;
    // Keys put into a level by the attempts already made at it; the last entry serves for more.
    std::vector<int32_t> KeysByAttempts;
};

// The chests adventure: levels hold keys, and in the chests popup the player spends them on three
// chests, each with its own price, rewards and cooldown.
class ChestsAdventure : public Adventure {
public:
    static constexpr const char* kId = "Chests";

    explicit ChestsAdventure(std::shared_ptr<const ChestsAdventureSettings> settings);
    ~ChestsAdventure() override;

    bool CanOpen(AdventureRewardSize size) const;
    // Both raise for a size outside the three.
    const Price& GetPrice(AdventureRewardSize size) const;
    const Reward& GetReward(AdventureRewardSize size) const;
    void SetOpened(AdventureRewardSize size, bool is_opened);
    int64_t GetCooldownLeft(AdventureRewardSize size) const;

    const Price* SmallPrice() const { return prices_[0].get(); }
    const Price* MediumPrice() const { return prices_[1].get(); }
    const Price* LargePrice() const { return prices_[2].get(); }
    const std::vector<std::unique_ptr<Reward>>& SmallReward() const { return rewards_[0]; }
    const std::vector<std::unique_ptr<Reward>>& MediumReward() const { return rewards_[1]; }
    const std::vector<std::unique_ptr<Reward>>& LargeReward() const { return rewards_[2]; }
    int64_t SmallChestCooldown() const { return ChestSettings->SmallChestCooldown; }
    int64_t MediumChestCooldown() const { return ChestSettings->MediumChestCooldown; }
    int64_t LargeChestCooldown() const { return ChestSettings->LargeChestCooldown; }
    ChestsIcon* Icon() const;

    bool IsActive() const override;
    void OnStart() override;
    void OnSidebarClick() override;
    bool GetAttentionStatus() const override;
    void OnIconAppear() override;
    void OnLevelWin(int32_t currency) override;
    bool IsLost() const override;
    int32_t GetProgress() const override;
    int32_t GetCurrencyCountAtStart() const override;
    engine::json::object GetState() const override;
    void SetState(const engine::json::object* state) override;

    // When each chest was last opened; 0 when not in this run.
    int64_t SmallChestOpenTime = 0;
    int64_t MediumChestOpenTime = 0;
    int64_t LargeChestOpenTime = 0;
    const std::shared_ptr<const ChestsAdventureSettings> ChestSettings;

private:
    // Null for a size outside the three.
    const int64_t* OpenTime(AdventureRewardSize size) const;
    int64_t* OpenTime(AdventureRewardSize size);
    int64_t Cooldown(AdventureRewardSize size) const;

    std::array<std::unique_ptr<Price>, 3> prices_;
    std::array<std::vector<std::unique_ptr<Reward>>, 3> rewards_;
};

BOOST_DESCRIBE_STRUCT(ChestsAdventureSettings, (AdventureSettings),
                      (SmallPrice, MediumPrice, LargePrice, SmallChestCooldown, MediumChestCooldown, LargeChestCooldown,
                       SmallRewards, MediumRewards, LargeRewards, KeysByAttempts))

} // namespace peaks
