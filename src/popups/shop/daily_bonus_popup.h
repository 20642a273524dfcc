#pragma once

#include <cstdint>

namespace peaks {

class DailyBonusGroupSettings;

// UNBUILT: the daily bonus popup, which shows the group's days with today's gift and calls
// DailyBonusManager::Accept when the player takes it. Until it can be shown, Open logs and the
// day stays offered.
struct DailyBonusPopup {
    static void Open(const DailyBonusGroupSettings& group, int32_t day);
};

} // namespace peaks
