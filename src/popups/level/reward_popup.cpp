// UNBUILT: see the header.
#include "popups/level/reward_popup.h"

#include <utility>

namespace peaks {

void RewardPopup::Open(int32_t chapter_id, std::shared_ptr<Reward> reward, Action on_close) {
    (void)chapter_id;
    reward.reset();
    ++OpenCount();
    if (on_close) on_close();
}

int& RewardPopup::OpenCount() {
    static int count = 0;
    return count;
}

} // namespace peaks
