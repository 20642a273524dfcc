#include "core/game.h"
#include "economy/boosters_manager.h"
#include "economy/price.h"
#include "popups/shop/buy_booster_popup.h"
#include "popups/shop/shop_popup.h"

namespace peaks {

// UNBUILT: the purchase without a popup pays and grants; the popup's sound and report come with it.
void BuyBoosterPopup::BuyWithoutPopup(BoostersManager& boosters, BoosterId id, int32_t price,
                                      engine::Callback<void()> on_complete) {
    const BoosterSettings* settings = boosters.Settings.Find(id);
    Price* base = settings ? settings->Buying.Price.get() : nullptr;
    // No wallet without the game's registry (tools that show the table alone).
    if (!base || price <= 0 || !Game::Built()) return;
    const int32_t saved = base->Count;
    base->Count = price;
    const bool can = base->CanSpend();
    if (can) base->Spend();
    base->Count = saved;
    if (!can) {
        ShopPopup::Open();
        return;
    }
    boosters.Add(id, 1);
    on_complete();
}

// UNBUILT: the prestart booster's purchase popup; nothing opens yet.
void BuyPrestartBoosterPopup::Open(PrestartBoosterId, engine::Callback<void(bool)>) {}

} // namespace peaks
