#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/buying_settings.h"
#include "events/daily_mission.h"

namespace peaks {

// How a paid reward is drawn on the track: plainly, or as one of three chests.
enum class ChestType : int32_t { None = 0, Base = 1, Second = 2, Third = 3 };
BOOST_DESCRIBE_ENUM(ChestType, None, Base, Second, Third)

struct BattlepassChestIconSerializable {
    ChestType Type = ChestType::None;
    std::string IconName;
};
BOOST_DESCRIBE_STRUCT(BattlepassChestIconSerializable, (), (Type, IconName))

struct BattlepassIconsSerializable {
    std::string IconName;
    DailyMissionType BattlepassMissionType{};
    CardRank Rank{};
    CardSuit Suit{};
    BoosterId Booster{};
    PrematchBoosterType PrematchBooster{};
};
BOOST_DESCRIBE_STRUCT(BattlepassIconsSerializable, (),
                      (IconName, BattlepassMissionType, Rank, Suit, Booster, PrematchBooster))

// One mission row: its kind with what qualifies it, difficulty, target and reward.
struct BattlepassMissionSerializable {
    DailyMissionType BattlepassMissionType{};
    CardRank Rank{};
    CardSuit Suit{};
    BoosterId Booster{};
    PrematchBoosterType PrematchBooster{};
    peaks::DailyMissionDifficulty DailyMissionDifficulty{};
    int32_t Amount = 0;
    peaks::RewardJson RewardJson{.Items = {{.Type = "None", .Count = 1000}}};
};
BOOST_DESCRIBE_STRUCT(BattlepassMissionSerializable, (),
                      (BattlepassMissionType, Rank, Suit, Booster, PrematchBooster, DailyMissionDifficulty, Amount,
                       RewardJson))

// One reward row of a track.
struct BattlepassRewardSerializable {
    int32_t PointsToGet = 0;
    RewardPosition Position = RewardPosition::Top;
    ChestType Chest = ChestType::None;
    peaks::RewardJson RewardJson{.Items = {{.Type = "Booster", .Count = 1, .Id = "AdditionalCard"}}};
};
BOOST_DESCRIBE_STRUCT(BattlepassRewardSerializable, (), (PointsToGet, Position, Chest, RewardJson))

// The season pass's settings asset "BattlepassSettings": the golden ticket, the mission rules,
// the two reward tracks with their thresholds and the final reward. A new object holds the
// defaults; the stored asset replaces them field by field.
class BattlepassSettings {
public:
    static constexpr const char* FileName = "BattlepassSettings";

    BattlepassSettings();

    // The points a default mission row pays, by its difficulty; not part of the stored asset.
    static const peaks::RewardJson EasyReward;
    static const peaks::RewardJson NormalReward;
    static const peaks::RewardJson HardReward;

    BuyingSettingsJson Buying{
        .Price = {.Type = "Cash", .Count = 1, .Name = "GoldenTicketBattlepass"},
        .Reward = {.Items = {{.Type = "LivesInfin", .Count = 10800},
                             {.Type = "Battlepass", .Count = 1},
                             {.Type = "Coins", .Count = 5000}}},
    };
    int32_t ActiveMissionsCount = 1;
    int32_t MissionsCountByDifficulty = 2;
    int64_t MissionsResetTime = 86400;
    std::string MissionIconCoreBG = "battlepass_task_core_background";
    std::string MissionIconNotCoreBG = "battlepass_task_not_core_background";
    std::vector<BattlepassIconsSerializable> Icons;
    std::vector<BattlepassChestIconSerializable> ChestIcons;
    std::vector<BattlepassMissionSerializable> Missions;
    std::vector<BattlepassRewardSerializable> Rewards;
    BattlepassRewardSerializable FinalReward;

    // The golden ticket's price and content, built afresh from Buying.
    peaks::BuyingSettings GetBuyingSettings() const;
    // One mission per row, in row order; an unknown mission type raises.
    std::vector<std::unique_ptr<DailyMission>> InitMissions() const;
    // One entry per reward row, in row order; a negative threshold counts as 0.
    std::vector<std::unique_ptr<DailyMissionReward>> InitRewards() const;
    // None when the final row gives no reward. It always stands on the paid track.
    std::unique_ptr<DailyMissionFinalReward> InitFinalReward() const;
};
BOOST_DESCRIBE_STRUCT(BattlepassSettings, (),
                      (Buying, ActiveMissionsCount, MissionsCountByDifficulty, MissionsResetTime, MissionIconCoreBG,
                       MissionIconNotCoreBG, Icons, ChestIcons, Missions, Rewards, FinalReward))

} // namespace peaks
