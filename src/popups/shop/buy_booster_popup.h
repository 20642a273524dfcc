#pragma once

#include <cstdint>

#include "economy/booster_id.h"
#include "economy/prestart_booster_id.h"
#include "engine/base/callback.h"

namespace peaks {

class BoostersManager;

// UNBUILT: the booster purchase popups. Until they are in, a purchase without a popup pays the
// price when it can and grants one booster (without the purchase sound and report), and opens
// the shop when it cannot; the prestart booster's purchase popup opens nothing.
class BuyBoosterPopup {
public:
    // Buys one booster at the given price into the given manager (the table shown alone keeps
    // boosters of its own) and then calls on_complete; nothing is called when it cannot be paid.
    static void BuyWithoutPopup(BoostersManager& boosters, BoosterId id, int32_t price,
                                engine::Callback<void()> on_complete);
};

class BuyPrestartBoosterPopup {
public:
    // After a purchase calls on_bought(true); closing without buying calls nothing.
    static void Open(PrestartBoosterId id, engine::Callback<void(bool)> on_bought);
};

} // namespace peaks
