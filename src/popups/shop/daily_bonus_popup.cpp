// UNBUILT: see the header.
#include "popups/shop/daily_bonus_popup.h"

#include "engine/base/log.h"

namespace peaks {

void DailyBonusPopup::Open(const DailyBonusGroupSettings&, int32_t day) {
    engine::log::Info("DailyBonusPopup: day {} is offered; the popup is not in the game yet", day);
}

} // namespace peaks
