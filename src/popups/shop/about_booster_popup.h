#pragma once

#include <cstdint>
#include <vector>

#include "economy/booster_id.h"
#include "economy/prestart_booster_id.h"
#include "engine/base/callback.h"

namespace peaks {

// UNBUILT: the popups that introduce a booster and a prestart booster. Until they can be shown,
// an opening is recorded; Continue does what the continue button will: while the popup
// disappears it stamps the booster's about timestamp, then runs the callback.
class AboutBoosterPopup {
public:
    static void Open(BoosterId id, engine::Callback<void()> callback);
    static std::vector<BoosterId>& OpenedList();
    static void Continue();
};

class AboutPrestartBoosterPopup {
public:
    static void Open(PrestartBoosterId id, engine::Callback<void()> callback);
    static std::vector<PrestartBoosterId>& OpenedList();
    static void Continue();
};

} // namespace peaks
