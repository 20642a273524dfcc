#pragma once

#include <cstdint>

namespace peaks {

class DailyBonusGroupSettings;
class RewardDailyBonusPopup;

// UNBUILT: the daily bonus popup, which shows the group's days with today's gift and calls
// DailyBonusManager::Accept when the player takes it. Until its row of days is in, the day's
// gift opens straight into the daily-bonus reward popup, whose acceptance takes the day.
struct DailyBonusPopup {
    // The reward popup shown for the day; null when the day has no reward.
    static RewardDailyBonusPopup* Open(const DailyBonusGroupSettings& group, int32_t day);
};

} // namespace peaks
