/*
 * Builds the default season pass data and turns its rows into live objects. The constructor fills
 * the tables for icons, chests, missions, track rewards and the final reward from helpers that
 * write each row as plain serializable data. InitMissions, InitRewards and InitFinalReward then
 * read whatever those tables hold at the time of the call and create fresh objects that the caller
 * owns. A change to the tables therefore shows only in objects created afterwards. Table order
 * carries through to the created lists.
 */
#include "events/battlepass_settings.h"

#include <algorithm>
#include <initializer_list>

#include "cardgame/logic/card_enums.h"
#include "cardgame/logic/prematch_booster_type.h"
#include "economy/booster_id.h"
#include "economy/reward.h"

namespace peaks {

namespace {

// The item helpers use designated initializers, so fields not named here keep the defaults of
// RewardItemJson, and the named ones must stay in its declaration order.
RewardItemJson Coins(int32_t count) {
    return {.Type = "Coins", .Count = count};
}
// Count carries a duration here, not a quantity: Lives(1800) is half an hour.
RewardItemJson Lives(int32_t seconds) {
    return {.Type = "LivesInfin", .Count = seconds};
}
RewardItemJson Booster(const char* id, int32_t count) {
    return {.Type = "Booster", .Count = count, .Id = id};
}
// Same shape as Booster, but the Type differs and so do the ids: the tables pair "Jokers" with
// this helper and "Joker" with Booster.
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
    // An initializer_list does not own its elements. These two fields are views, valid only while
    // the arrays behind them live, so a TrackStep must not outlive the function that spells out
    // its lists.
    std::initializer_list<RewardItemJson> paid;
    std::initializer_list<RewardItemJson> free;
};

// Expands 31 steps into 62 rows, a paid and a free one per threshold. The steps are written in
// rising order of points, and the last threshold, 12600, equals the one the constructor gives the
// final reward.
std::vector<BattlepassRewardSerializable> DefaultRewards() {
    using C = ChestType;
    // Shared by the paid side of four steps. Copying the list into a step copies only the view, so
    // this variable has to stay alive until the loop below has built its rows.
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
        // Row copies the items out of the step's view into the reward data, which lets the rows be
        // returned after the step lists are gone.
        BattlepassRewardSerializable paid = Row(step.points, RewardPosition::Top, step.chest, step.paid);
        // The chest of a step belongs to its paid reward, so the free row is given None whatever
        // the step says.
        BattlepassRewardSerializable free = Row(step.points, RewardPosition::Bottom, ChestType::None, step.free);
        // At 2200 the free row comes first.
        if (step.points == 2200) std::swap(paid, free);
        // Rows normally alternate Top, Bottom. For 2200, the eighth step, the swap puts Bottom at
        // index 14 and Top at index 15. Each row carries its own position, so the swap changes
        // list order and not which track a reward is on.
        rows.push_back(std::move(paid));
        rows.push_back(std::move(free));
    }
    return rows;
}

using T = DailyMissionType;
using D = DailyMissionDifficulty;

// Criteria left out fall back to Unknown or None, so an icon such as the one for Winning is
// described by its mission type alone.
BattlepassIconsSerializable Icon(std::string name, DailyMissionType type, CardRank rank = CardRank::Unknown,
                                 CardSuit suit = CardSuit::Unknown, BoosterId booster = BoosterId::None,
                                 PrematchBoosterType prematch = PrematchBoosterType::Unknown) {
    return {std::move(name), type, rank, suit, booster, prematch};
}

// Yields 25 core icons and 4 others. The number in each name selects the picture, so it has to
// stay paired with the criteria beside it.
std::vector<BattlepassIconsSerializable> DefaultIcons() {
    const auto core = [](int i) { return "battlepass_task_core_icon_" + std::to_string(i); };
    const auto not_core = [](int i) { return "battlepass_task_notcore_icon_" + std::to_string(i); };
    const CardRank any = CardRank::Unknown;
    std::vector<BattlepassIconsSerializable> icons = {
        Icon(core(1), T::UsePrematchBoosters, any, {}, {}, PrematchBoosterType::Fan),
        Icon(core(2), T::UsePrematchBoosters, any, {}, {}, PrematchBoosterType::Jokers),
        Icon(core(3), T::UsePrematchBoosters, any, {}, {}, PrematchBoosterType::Plane),
        Icon(core(4), T::UseBoosters, any, {}, BoosterId::AdditionalCard),
        Icon(core(5), T::UseJokers),
        Icon(core(6), T::UseBoosters, any, {}, BoosterId::Undo),
        Icon(core(7), T::CollectCardStreaks),
        Icon(core(8), T::CollectCards),
        Icon(core(9), T::CollectCards, any, CardSuit::Clubs),
        Icon(core(10), T::CollectCards, any, CardSuit::Hearts),
        Icon(core(11), T::CollectCards, any, CardSuit::Spades),
        Icon(core(12), T::CollectCards, any, CardSuit::Diamonds),
    };
    // Continues the numbering after the twelve icons above: rank 2 gives icon 13 and rank 14 gives
    // icon 25.
    for (int rank = 2; rank <= 14; ++rank) icons.push_back(Icon(core(rank + 11), T::CollectCards, CardRank(rank)));
    icons.push_back(Icon(not_core(1), T::Winning));
    icons.push_back(Icon(not_core(2), T::WinningStreak));
    icons.push_back(Icon(not_core(3), T::FortuneWheel));
    icons.push_back(Icon(not_core(4), T::EarnCoins));
    return icons;
}

RewardJson PassPoints(int32_t points) {
    return {.Items = {{.Type = "Currency", .Count = points, .Id = "BattlepassPoints"}}};
}

// Anything other than Easy or Normal gets the Hard reward. The reference points at a static
// constant, and the mission row built from it takes its own copy.
const RewardJson& MissionReward(DailyMissionDifficulty difficulty) {
    if (difficulty == D::Easy) return BattlepassSettings::EasyReward;
    return difficulty == D::Normal ? BattlepassSettings::NormalReward : BattlepassSettings::HardReward;
}

// One mission kind with its amounts, expanded by DefaultMissions into one row per amount. The
// defaulted fields let a group name only the criteria it needs.
struct MissionGroup {
    DailyMissionType type;
    std::vector<int32_t> amounts; // Easy, Normal, Hard; a single one is Hard only
    CardRank rank = CardRank::Default;
    CardSuit suit = CardSuit::Unknown;
    BoosterId booster = BoosterId::None;
    PrematchBoosterType prematch = PrematchBoosterType::Unknown;
};

// Expands 29 groups into 73 rows: 22 from the first list, 39 from the thirteen ranks and 12 from
// the tail. The groups are joined before expansion, so rows follow that same order.
std::vector<BattlepassMissionSerializable> DefaultMissions() {
    std::vector<MissionGroup> groups = {
        {T::Winning, {3, 7, 15}},
        {T::FortuneWheel, {1}},
        {T::EarnCoins, {200, 400, 600}},
        {T::WinningStreak, {3, 5, 7}},
        {T::CollectCards, {20, 60, 100}, CardRank::Default, CardSuit::Diamonds},
        {T::CollectCards, {20, 60, 100}, CardRank::Default, CardSuit::Hearts},
        {T::CollectCards, {20, 60, 100}, CardRank::Default, CardSuit::Spades},
        {T::CollectCards, {20, 60, 100}, CardRank::Default, CardSuit::Clubs},
    };
    for (int rank = 2; rank <= 14; ++rank) groups.push_back({T::CollectCards, {5, 10, 15}, CardRank(rank)});
    const std::vector<MissionGroup> tail = {
        {T::UseJokers, {2}},
        {T::UseBoosters, {3}, CardRank::Default, CardSuit::Unknown, BoosterId::Undo},
        {T::UseBoosters, {2}, CardRank::Default, CardSuit::Unknown, BoosterId::AdditionalCard},
        {T::UsePrematchBoosters,
         {2},
         CardRank::Default,
         CardSuit::Unknown,
         BoosterId::None,
         PrematchBoosterType::Plane},
        {T::UsePrematchBoosters, {2}, CardRank::Default, CardSuit::Unknown, BoosterId::None, PrematchBoosterType::Fan},
        {T::UsePrematchBoosters,
         {2},
         CardRank::Default,
         CardSuit::Unknown,
         BoosterId::None,
         PrematchBoosterType::Jokers},
        {T::CollectCardStreaks, {7, 15, 30}},
        {T::CollectCards, {100, 200, 300}},
    };
    groups.insert(groups.end(), tail.begin(), tail.end());
    std::vector<BattlepassMissionSerializable> rows;
    for (const MissionGroup& group : groups) {
        // Amounts are matched to difficulties by position, counting up from Easy. {3, 7, 15} gives
        // Easy 3, Normal 7 and Hard 15, paying 100, 150 and 200 points, while {1} starts at Hard
        // and gives one row paying 200. This relies on the three enumerators being consecutive in
        // that order, and a group must not hold more than three amounts.
        int difficulty = group.amounts.size() == 1 ? int(D::Hard) : int(D::Easy);
        for (int32_t amount : group.amounts) {
            const auto level = DailyMissionDifficulty(difficulty++);
            // Only the collect-cards rows name a rank; the others leave it 0.
            const CardRank rank = group.type == T::CollectCards ? group.rank : CardRank::Default;
            // The row is filled by position, so this order has to match the field order of
            // BattlepassMissionSerializable.
            rows.push_back(
                {group.type, rank, group.suit, group.booster, group.prematch, level, amount, MissionReward(level)});
        }
    }
    return rows;
}

} // namespace

// These three are initialized at run time and DefaultMissions reads them, so a BattlepassSettings
// must not be constructed before they are, for instance by a global in another source file.
const RewardJson BattlepassSettings::EasyReward = PassPoints(100);
const RewardJson BattlepassSettings::NormalReward = PassPoints(150);
const RewardJson BattlepassSettings::HardReward = PassPoints(200);

BattlepassSettings::BattlepassSettings()
    : Icons(DefaultIcons()),
      ChestIcons{{ChestType::Base, "battlepass_chest_base"},
                 {ChestType::Second, "battlepass_chest_second"},
                 {ChestType::Third, "battlepass_chest_third"}},
      Missions(DefaultMissions()),
      Rewards(DefaultRewards()),
      FinalReward(
          Row(12600, RewardPosition::Top, ChestType::None,
              {Coins(5000), Booster("Joker", 3), Booster("AdditionalCard", 3), Booster("Undo", 3), Lives(1800)})) {}

// Builds a new object from Buying on each call, so a later change to Buying is picked up by the
// next call but not by objects already returned.
BuyingSettings BattlepassSettings::GetBuyingSettings() const {
    BuyingSettings buying;
    buying.Init(Buying);
    return buying;
}

// Creates one entry per row at the same index. Each call makes separate missions, so progress held
// in an earlier list is not carried over.
std::vector<std::unique_ptr<DailyMission>> BattlepassSettings::InitMissions() const {
    std::vector<std::unique_ptr<DailyMission>> missions;
    missions.reserve(Missions.size());
    for (const BattlepassMissionSerializable& row : Missions) {
        missions.push_back(DailyMissionFactory::Create(row.BattlepassMissionType, row.Amount,
                                                       Reward::TryCreate(row.RewardJson), row.DailyMissionDifficulty,
                                                       row.Rank, row.Suit, row.Booster, row.PrematchBooster));
    }
    return missions;
}

std::vector<std::unique_ptr<DailyMissionReward>> BattlepassSettings::InitRewards() const {
    std::vector<std::unique_ptr<DailyMissionReward>> rewards;
    rewards.reserve(Rewards.size());
    for (const BattlepassRewardSerializable& row : Rewards) {
        // A negative threshold is raised to 0, which puts the reward at the very start of the
        // track.
        rewards.push_back(std::make_unique<DailyMissionReward>(row.Position, row.Chest, std::max(row.PointsToGet, 0),
                                                               Reward::TryCreate(row.RewardJson)));
    }
    return rewards;
}

// Returns null when no reward can be created from the stored data, so callers must check the
// result before using it. The position is always Top, whatever the stored row says, and a negative
// threshold becomes 0.
std::unique_ptr<DailyMissionFinalReward> BattlepassSettings::InitFinalReward() const {
    std::shared_ptr<const Reward> reward = Reward::TryCreate(FinalReward.RewardJson);
    if (!reward) return nullptr;
    return std::make_unique<DailyMissionFinalReward>(RewardPosition::Top, std::max(FinalReward.PointsToGet, 0),
                                                     std::move(reward));
}

} // namespace peaks
