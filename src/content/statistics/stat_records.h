#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "economy/booster_id.h"
#include "economy/currency_type.h"
#include "economy/prestart_booster_id.h"
#include "economy/reward.h"

// What a statistics report reads of a reward, and the names that reports give enumeration members.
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
