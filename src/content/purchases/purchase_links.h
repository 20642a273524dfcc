#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/callback.h"

namespace peaks {

class Purchase;
class PurchaseSettings;

// What the purchases call in managers that are not built yet: the input lock, statistics, and
// the grants of lost purchases by the shop, the fortune wheel, the sales and the season pass.
// Each is a stand-in with a neutral answer; the calls stay where they belong.
namespace purchase_links {

using Done = engine::Callback<void()>;

void LockInput(const std::string& locker);
void UnlockInput(const std::string& locker);
void TrackRealPayment(const Purchase& purchase, const PurchaseSettings& settings);
void TrackInterfacesEvent(const std::string& interface_name);

// The grants of a lost purchase. Each "has" answers whether that manager sells the product; the
// matching grant gives it and calls `on_close` when its popup closes. Unset means "sells none".
struct Grants {
    std::function<bool(const std::string&)> has_shop_slot;
    std::function<void(const std::string&, Done)> grant_shop_slot; // reward "LostPurchase", success popup
    std::function<bool(const std::string&)> has_wheel_unit;
    std::function<void(const std::string&, Done)> spin_wheel;
    std::function<bool(const std::string&)> has_sale_pack;
    std::function<void(const std::string&, Done)> take_sale_pack;
    std::function<bool(const std::string&)> is_golden_ticket;
    std::function<void(Done)> grant_golden_ticket; // reward "GoldenTicket", its popup, rewards made available
};
Grants& CurrentGrants();

// Every stand-in call above, as a line ("TrackRealPayment coins_1"), for tests.
std::vector<std::string>& Calls();

} // namespace purchase_links
} // namespace peaks
