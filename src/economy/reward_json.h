#pragma once

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

#include "core/access/access_json.h"

namespace peaks {

// One reward item as settings write it. Which of Count, Id and Value a kind reads is the kind's
// business; the others are ignored.
struct RewardItemJson {
    std::string Type;
    int32_t Count = 0;
    std::string Id;
    std::string Value;
};
BOOST_DESCRIBE_STRUCT(RewardItemJson, (), (Type, Count, Id, Value))

struct RewardJson {
    std::vector<RewardItemJson> Items;
};
BOOST_DESCRIBE_STRUCT(RewardJson, (), (Items))

struct ConditionalRewardJson {
    AccessJson Access;
    RewardJson Reward;
};
BOOST_DESCRIBE_STRUCT(ConditionalRewardJson, (), (Access, Reward))

struct RewardsSetJson {
    std::vector<ConditionalRewardJson> Rewards;
};
BOOST_DESCRIBE_STRUCT(RewardsSetJson, (), (Rewards))

} // namespace peaks
