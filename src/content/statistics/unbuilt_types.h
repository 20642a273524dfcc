#pragma once

#include "cardgame/logic/prematch_booster_type.h"
#include "economy/booster_id.h"
#include "economy/currency_type.h"
#include "economy/prestart_booster_id.h"
#include "economy/reward.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/base/ordered_map.h"

// UNBUILT: the records of the card game, the live events and the scripted flow that statistics
// read, as far as statistics read them (the card game's prestart-booster flags are its own). They live in their own
// namespace so that they can never be taken for the real classes of the same names; each is replaced by its real type,
// from its own header, once that lands. The field names are the real ones. The reward records above them are the
// statistics' own.
namespace peaks {

// The member name of a value, or its number when it has none.
template <class E>
std::string EnumName(E value) {
    std::string name;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto member) {
        if (name.empty() && member.value == value) name = member.name;
    });
    return name.empty() ? std::to_string(static_cast<int>(value)) : name;
}

// What a reward report needs of one reward item: its kind, count and the ids it names.
class RewardItemFacts {
public:
    RewardType Type = RewardType::None;
    int32_t Count = 0;
    BoosterId Booster = BoosterId::None;                         // RewardBooster.Id
    PrestartBoosterId PrestartBooster = PrestartBoosterId::None; // RewardPrestartBooster(Infin).Id
    CurrencyType Currency = CurrencyType::None;                  // RewardCurrency
    int32_t Upgrade = 0;                                         // RewardUpgradeStage
    int32_t Stage = 0;
};

// The items of a reward, in the order they are granted.
class RewardFacts {
public:
    std::vector<RewardItemFacts> Items;
};

} // namespace peaks

namespace peaks::unbuilt {

enum class ChestSize { Small = 0, Medium = 1, Large = 2 };

BOOST_DESCRIBE_ENUM(ChestSize, Small, Medium, Large)

inline bool HasBooster(PrematchBoosterType flags, PrematchBoosterType flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

class Task {
public:
    int32_t CountTotal = 0;
    int32_t CountLeft = 0;
};

class SolitaireLevel {
public:
    std::string Name;
    size_t Cards = 0;   // the real record holds the board's cards; statistics count them
    size_t Library = 0; // and the draw pile's
    float Difficulty = 0;
    float BaseLuck = 0;
};

class SolitaireGameData {
public:
    SolitaireLevel Level;
    int32_t LevelNumber = 0;
    PrematchBoosterType PrematchBoosters = PrematchBoosterType::Unknown;
    PrematchBoosterType PrematchBoostersInfin = PrematchBoosterType::Unknown;
    engine::OrderedMap<PrestartBoosterId, int64_t> PrestartBoostersInfin;
    bool SpawnLotteryTicket = false;
    int32_t Seed = 0;
    std::vector<Task> Tasks;
};

class Adventure {
public:
    std::string Id;
    int64_t StartNumber = 0;
    int64_t StartTime = 0;
    int64_t Duration = 0;
    int64_t EndTime = 0;
    int32_t Place = 0;       // GetPlace()
    int32_t LevelsTotal = 0; // GetLevelsTotal()
    int64_t GetRemainingTime(int64_t now) const { return StartTime + Duration - now; }
};

class Challenge {
public:
    std::string Id;
    int32_t StartNumber = 0;
    int32_t EventProgress = 0; // GetEventProgress()
    int32_t LevelsTotal = 0;   // GetLevelsTotal()
    int32_t Duration = 0;      // Settings.Duration
};

class DialogueSettings {
public:
    int32_t Id = 0;
};

class QuestSettings {};

} // namespace peaks::unbuilt
