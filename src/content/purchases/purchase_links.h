#pragma once

#include <functional>
#include <string>

#include "engine/base/callback.h"

namespace peaks {

// UNBUILT: who sells a lost purchase, and how it is handed out. The shop's slots
// (ShopManager.FindSettingsByPurchaseName, the slot's Buying.Reward taken with the source
// "LostPurchase" and PurchaseShopItemSuccessfulPopup), the fortune wheel's units
// (ChallengeFortuneWheel.Units and SpinOnceWithUnit), the sales' packs (SalesManager.GetAllSales
// and TakePackForFree) and the season pass's golden ticket come with the economy, the live events
// and the shop popups. Until they are in, nothing sells a lost purchase and it stays stored.
namespace unbuilt::purchase_grants {

using Done = engine::Callback<void()>;

// Each "has" answers whether that seller sells the product; the grant that goes with it hands it
// out and calls `on_close` once its popup has closed. Unset means "sells none".
struct Grants {
    std::function<bool(const std::string&)> has_shop_slot;
    std::function<void(const std::string&)> take_shop_slot_reward;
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
