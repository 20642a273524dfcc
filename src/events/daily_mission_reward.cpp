/*
 * Builds a pass reward's text id from its items, threshold and track; the base class returns it
 * bare, and the final reward puts a prefix before it.
 */
#include "events/daily_mission_reward.h"

#include <boost/describe/enum_to_string.hpp>

#include "economy/reward.h"

namespace peaks {

DailyMissionReward::DailyMissionReward(RewardPosition position, ChestType chest, int32_t count,
                                       std::shared_ptr<const peaks::Reward> reward)
    : Position(position), Chest(chest), CountToComplete(count), Reward(std::move(reward)) {}

std::string DailyMissionReward::GetId() const {
    return IdParts();
}

std::string DailyMissionReward::IdParts() const {
    std::string id;
    if (Reward) {
        for (const auto& item : Reward->GetItems()) {
            const char* name = boost::describe::enum_to_string(item->Type, "None");
            id += name[0];
        }
    }
    // Without a Reward no letters come first: 50 points on the top track give 50Top.
    id += std::to_string(CountToComplete);
    id += boost::describe::enum_to_string(Position, "Top");
    return id;
}

} // namespace peaks
