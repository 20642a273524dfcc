#pragma once

#include <cstdint>

#include "engine/base/callback.h"
#include "engine/base/event.h"

namespace boost::json {
class object;
}

namespace peaks {

// Decides when the player is asked to rate the game in the store, and remembers the answer in
// the saving ("app_rating"). A player who postpones is asked again three days later at the
// earliest; one who rated or declined is never asked again. The map's script asks
// CanShowSetRatingPopup and shows the request through ShowSetRatingPopups.
class AppRatingManager {
public:
    static constexpr int64_t Cooldown = 259200; // three days, in seconds
    // Asked only after more than this many levels.
    static constexpr int32_t MinLevelsCompleted = 51;

    AppRatingManager() = default;

    bool CanShowSetRatingPopup() const;
    // The callback runs when the request closes.
    void ShowSetRatingPopups(engine::Callback<void()> callback);
    void SetNeedShowAgain(bool value);
    void OnChange() { OnChangeListeners.Invoke(); }

    // Without data the defaults stay; a saving without "NeedShowAgain" never asks again.
    void ReadStates(const boost::json::object* data);
    boost::json::object GetStates() const;

    bool NeedShowAgain = true;
    int64_t LastTimePopupShow = 0;
    engine::Event<> OnChangeListeners;
};

} // namespace peaks
