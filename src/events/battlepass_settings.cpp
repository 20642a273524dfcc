#include "events/battlepass_settings.h"

#include <algorithm>
#include <initializer_list>

#include "economy/reward.h"

namespace peaks {

namespace {

RewardItemJson Coins(int32_t count) {
    return {.Type = "Coins", .Count = count};
}
RewardItemJson Lives(int32_t seconds) {
    return {.Type = "LivesInfin", .Count = seconds};
}
RewardItemJson Booster(const char* id, int32_t count) {
    return {.Type = "Booster", .Count = count, .Id = id};
}
RewardItemJson Prestart(const char* id, int32_t count) {
    return {.Type = "PrestartBooster", .Count = count, .Id = id};
}

BattlepassRewardSerializable Row(int32_t points, RewardPosition position, ChestType chest,
                                 std::initializer_list<RewardItemJson> items) {
    return {.PointsToGet = points, .Position = position, .Chest = chest, .RewardJson = {.Items = items}};
}

// The default track: per threshold the paid reward (with its chest) and the free one.
struct TrackStep {
    int32_t points;
    ChestType chest;
    std::initializer_list<RewardItemJson> paid;
    std::initializer_list<RewardItemJson> free;
};

std::vector<BattlepassRewardSerializable> DefaultRewards() {
    using C = ChestType;
    const auto three = {Prestart("Fan", 1), Prestart("Plane", 1), Prestart("Jokers", 1)};
    const std::initializer_list<TrackStep> steps = {
        {0, C::None, {Prestart("Jokers", 1)}, {Booster("Joker", 1)}},
        {100, C::Base, {Coins(500), Booster("Joker", 1)}, {Coins(250)}},
        {300, C::None, {Lives(1800)}, {Booster("Undo", 1)}},
        {650, C::None, {Booster("AdditionalCard", 2)}, {Lives(600)}},
        {1000, C::Second, {Booster("AdditionalCard", 1), Booster("Joker", 1)}, {Booster("AdditionalCard", 1)}},
        {1400, C::None, {Coins(500)}, {Prestart("Fan", 1)}},
        {1800, C::None, {Booster("Undo", 3)}, {Coins(250)}},
        {2200, C::Second, three, {Booster("AdditionalCard", 1)}},
        {2600, C::Base, {Lives(900), Coins(250)}, {Prestart("Jokers", 1)}},
        {3000, C::None, {Booster("Joker", 3)}, {Lives(600)}},
        {3450, C::None, {Lives(1800)}, {Booster("Undo", 1)}},
        {3900, C::None, {Booster("Joker", 3)}, {Coins(250)}},
        {4350, C::Third, {Coins(500), Booster("Joker", 1)}, {Booster("AdditionalCard", 1)}},
        {4800, C::Second, three, {Booster("Undo", 1)}},
        {5250, C::None, {Coins(500)}, {Lives(600)}},
        {5700, C::Base, {Lives(900), Coins(250)}, {Prestart("Plane", 1)}},
        {6150, C::None, {Booster("AdditionalCard", 2)}, {Coins(250)}},
        {6600, C::None, {Booster("Undo", 3)}, {Booster("AdditionalCard", 1)}},
        {7050, C::Third, {Coins(500), Booster("Joker", 1)}, {Booster("Undo", 1)}},
        {7500, C::None, {Booster("Joker", 3)}, {Lives(600)}},
        {7950, C::None, {Lives(1800)}, {Prestart("Fan", 1)}},
        {8400, C::Second, three, {Coins(250)}},
        {8850, C::None, {Coins(500)}, {Lives(600)}},
        {9300, C::Second, {Booster("Joker", 1), Booster("AdditionalCard", 1)}, {Booster("Undo", 1)}},
        {9750, C::None, {Booster("Joker", 3)}, {Booster("AdditionalCard", 1)}},
        {10200, C::None, {Booster("AdditionalCard", 2)}, {Prestart("Plane", 1)}},
        {10650, C::Third, {Coins(500), Booster("Joker", 1)}, {Coins(250)}},
        {11100, C::Second, three, {Booster("Undo", 1)}},
        {11600, C::None, {Coins(500)}, {Booster("AdditionalCard", 1)}},
        {12100, C::Base, {Lives(900), Coins(250)}, {Lives(600)}},
        {12600, C::None, {Lives(1800)}, {Prestart("Fan", 1)}},
    };
    std::vector<BattlepassRewardSerializable> rows;
    for (const TrackStep& step : steps) {
        BattlepassRewardSerializable paid = Row(step.points, RewardPosition::Top, step.chest, step.paid);
        BattlepassRewardSerializable free = Row(step.points, RewardPosition::Bottom, ChestType::None, step.free);
        // At 2200 the free row comes first.
        if (step.points == 2200) std::swap(paid, free);
        rows.push_back(std::move(paid));
        rows.push_back(std::move(free));
    }
    return rows;
}

} // namespace

BattlepassSettings::BattlepassSettings()
    : ChestIcons{{ChestType::Base, "battlepass_chest_base"},
                 {ChestType::Second, "battlepass_chest_second"},
                 {ChestType::Third, "battlepass_chest_third"}},
      Rewards(DefaultRewards()),
      FinalReward(
          Row(12600, RewardPosition::Top, ChestType::None,
              {Coins(5000), Booster("Joker", 3), Booster("AdditionalCard", 3), Booster("Undo", 3), Lives(1800)})) {}

std::unique_ptr<BuyingSettings> BattlepassSettings::GetBuyingSettings() const {
    auto buying = std::make_unique<BuyingSettings>();
    buying->Init(Buying);
    return buying;
}

std::vector<std::unique_ptr<DailyMissionReward>> BattlepassSettings::InitRewards() const {
    std::vector<std::unique_ptr<DailyMissionReward>> rewards;
    rewards.reserve(Rewards.size());
    for (const BattlepassRewardSerializable& row : Rewards) {
        rewards.push_back(std::make_unique<DailyMissionReward>(row.Position, row.Chest, std::max(row.PointsToGet, 0),
                                                               Reward::TryCreate(row.RewardJson)));
    }
    return rewards;
}

std::unique_ptr<DailyMissionFinalReward> BattlepassSettings::InitFinalReward() const {
    std::shared_ptr<const Reward> reward = Reward::TryCreate(FinalReward.RewardJson);
    if (!reward) return nullptr;
    return std::make_unique<DailyMissionFinalReward>(RewardPosition::Top, std::max(FinalReward.PointsToGet, 0),
                                                     std::move(reward));
}

} // namespace peaks
