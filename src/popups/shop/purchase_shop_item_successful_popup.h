#pragma once

#include "engine/base/callback.h"

namespace peaks {

class ShopSlotSettings;

// UNBUILT: the purchase-success popup that shows a shop slot's reward. Until it can be shown it
// closes the moment it opens.
class PurchaseShopItemSuccessfulPopup {
public:
    static void Open(const ShopSlotSettings& slot, engine::Callback<void()> callback);
    static int OpenCount();
};

} // namespace peaks
