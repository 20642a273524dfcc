#pragma once

#include <functional>
#include <string>

#include "engine/base/callback.h"

namespace peaks {

// UNBUILT: the rest of who sells a lost purchase, and how it is handed out: the shop's success
// popup (PurchaseShopItemSuccessfulPopup.Open(slot, callback)), the fortune wheel's units
// (ChallengeFortuneWheel.Units and SpinOnceWithUnit), the sales' packs (SalesManager.GetAllSales
// and TakePackForFree) and the season pass's golden ticket come with the live events, the sales
// and the shop popups. Until they are in, only the shop's slots sell a lost purchase; the others
// stay stored.
namespace unbuilt::purchase_grants {

using Done = engine::Callback<void()>;

// Each "has" answers whether that seller sells the product; the grant that goes with it hands it
// out and calls `on_close` once its popup has closed. Unset means "sells none".
struct Grants {
    // Unset, the popup closes at once.
    std::function<void(const std::string&, Done)> open_shop_slot_popup;
    std::function<bool(const std::string&)> has_wheel_unit;
    std::function<void(const std::string&, Done)> spin_wheel;
    std::function<bool(const std::string&)> has_sale_pack;
    std::function<void(const std::string&, Done)> take_sale_pack;
    std::function<bool(const std::string&)> is_golden_ticket;
    std::function<void(Done)> grant_golden_ticket;
};
Grants& Current();

} // namespace unbuilt::purchase_grants
} // namespace peaks
