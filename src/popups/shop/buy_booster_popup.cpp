/*
 * Sells boosters and prestart boosters for the price in their settings. Each Open stores the
 * settings and the item count, then loads; Appear passes the kind's texts, icon and price to the
 * shared AppearFor. The buy handlers check the price, open the shop if it cannot be paid, and
 * otherwise spend, grant the reward, play the sound, report and hide. BuyWithoutPopup follows the
 * same path with no view and can charge a different amount.
 */
#include "popups/shop/buy_booster_popup.h"

#include <utility>

#include "content/statistics/statistics_manager.h"
#include "core/audio/sounds_manager.h"
#include "core/game.h"
#include "core/text_format.h"
#include "core/texts_manager.h"
#include "economy/boosters_manager.h"
#include "economy/buying_settings.h"
#include "economy/prestart_boosters_manager.h"
#include "economy/price.h"
#include "economy/reward.h"
#include "economy/reward_items.h"
#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/shop/shop_popup.h"
#include "popups/shop/system_popups_common.h"
#include "ui/buttons/kiv_button.h"
#include "ui/panels/hud/counter_panels.h"
#include "ui/panels/panels_list.h"
#include "ui/ui_resources.h"

namespace peaks {

using level_popups::ComponentAt;
using level_popups::ComponentDeep;

namespace {

// Returns the count of the first reward item whose runtime type is Item, and 0 if there is no
// reward or no such item. Later matches are not added: items of 3 and 2 give 3.
template <class Item>
int32_t FirstItemCount(const BuyingSettings& buying) {
    if (!buying.Reward) return 0;
    for (const auto& item : buying.Reward->GetItems())
        if (dynamic_cast<const Item*>(item.get())) return item->GetCount();
    return 0;
}

std::string IconName(const char* format, int32_t id) {
    return FormatPattern(format, {id});
}

} // namespace

// The coins panel is added on construction so that GetIdsToLoad already includes its ids.
BuyItemPopup::BuyItemPopup() : Panels(std::make_unique<PanelsList>(PanelsName, false)) {
    Panels->Add(std::make_unique<CoinsPanel>(CoinsPanelPrefab, true, true));
}

BuyItemPopup::~BuyItemPopup() = default;

// A single item gets no caption; a count of 3 gives "x<size=110>3</size>", with the digits sized
// by the tag and the x left at the label's own size.
std::string BuyItemPopup::CountCaption(int32_t count) {
    if (count == 1) return {};
    return "x<size=110>" + std::to_string(count) + "</size>";
}

void BuyItemPopup::Reborn(const std::string& name) {
    Popup::Reborn(name);
    PrefabName = Prefab;
}

void BuyItemPopup::Load() {
    // Preloading along with the popup has the sound requested before the buy button can be
    // pressed.
    if (Game::Sounds().EnabledPreloading()) Game::Sounds().Preload(BuySound);
    Popup::Load();
}

std::vector<std::string> BuyItemPopup::GetIdsToLoad() const {
    std::vector<std::string> ids = Popup::GetIdsToLoad();
    for (auto& id : Panels->GetIdsToLoad()) ids.push_back(id);
    return ids;
}

void BuyItemPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    title_ = ComponentDeep<engine::Text>(view, "Title");
    desc_ = ComponentAt<engine::Text>(view, "Desc");
    count_text_ = ComponentAt<engine::Text>(view, "Count");
    icon_ = ComponentAt<engine::Image>(view, "Icon");
    btn_close_ = ComponentAt<KivButton>(view, "BtnClose");
    btn_buy_ = ComponentAt<KivButton>(view, "BtnBuy");
    // The price shows the coin's picture through its sprite tag.
    if (auto* b = btn_buy_.Peek()) level_popups::UseFontIcons(ComponentAt<engine::Text>(b->GetNode(), "Image/Text"));
}

// Expects Count to be set already, as Open does before loading.
void BuyItemPopup::AppearFor(const std::string& title_id, const std::string& desc_id, const std::string& icon,
                             const BuyingSettings& buying) {
    TextsManager& texts = Game::Texts();
    if (auto* image = icon_.Peek()) {
        image->SetSprite(ui_res::FindSprite(icon));
        image->SetNativeSize();
    }
    if (auto* t = title_.Peek()) t->SetText(texts.Get(title_id));
    if (auto* t = desc_.Peek()) t->SetText(texts.Get(desc_id));
    if (auto* b = btn_buy_.Peek()) {
        // A missing price becomes an empty string, so the placeholder still disappears from the
        // caption. With a price text of 50, "Buy [price]" turns into "Buy 50".
        const std::string price = buying.Price ? buying.Price->GetBtnText() : std::string();
        b->SetText(ReplaceAll(texts.Get(BtnBuyTextId), "[price]", price));
    }
    if (auto* t = count_text_.Peek()) {
        // Set on every appearance, because an earlier showing may have left the label hidden.
        t->GetNode()->SetActive(Count != 1);
        t->SetText(CountCaption(Count));
    }
    Panels->OpenWithAutoHideByShop();
    Popup::Appear();
}

void BuyItemPopup::SetMouseListening(bool value) {
    // Handlers are added or removed only when the value changes, which keeps one of each on the
    // buttons.
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    using system_popups::Listen;
    if (auto* b = btn_buy_.Peek()) Listen(&b->OnClickListeners, value, this, &BuyItemPopup::OnBtnBuy);
    if (auto* b = btn_close_.Peek()) Listen(&b->OnClickListeners, value, this, &BuyItemPopup::OnBtnCloseClick);
}

void BuyItemPopup::Disappear() {
    // Matches the opening of the panels in AppearFor.
    Panels->Close();
    Popup::Disappear();
    // Each Open writes a new count before the popup is loaded again.
    Count = 0;
}

BuyBoosterPopup* BuyBoosterPopup::Open(BoosterId id) {
    const BoosterSettings* settings = Game::Boosters().Settings.Find(id);
    // Without settings there is nothing to sell, so the error is logged before any popup is
    // created.
    if (!settings) {
        engine::log::Error("BuyBoosterPopup: no settings of booster {}", static_cast<int32_t>(id));
        return nullptr;
    }
    auto* popup = CreateToOpen<BuyBoosterPopup>(PopupName);
    popup->Settings = settings;
    popup->Count = FirstItemCount<RewardBooster>(settings->Buying);
    popup->SetTextFile(TextsFile);
    popup->LoadAndShow();
    return popup;
}

void BuyBoosterPopup::Appear() {
    AppearFor(Settings->Title, Settings->Desc, IconName(IconFormat, static_cast<int32_t>(Settings->Id)),
              Settings->Buying);
}

void BuyBoosterPopup::OnBtnBuyClick() {
    // Price is optional in the settings, so it is tested before being dereferenced below.
    if (!CanBuyNow() || !Settings || !Settings->Buying.Price) return;
    Price& price = *Settings->Buying.Price;
    // When the price cannot be paid, the shop opens and this popup is not hidden; nothing has been
    // spent or granted yet.
    if (!price.CanSpend()) {
        ShopPopup::Open();
        return;
    }
    price.Spend();
    if (Settings->Buying.Reward) Settings->Buying.Reward->Take();
    Game::Sounds().Play(BuySound);
    // Reports the price's count and the number of boosters in the reward, not the number of
    // purchases.
    Game::Statistics().TrackBuyBooster(*Settings, price.Count, FirstItemCount<RewardBooster>(Settings->Buying));
    Hide();
}

// Charges and grants at once. on_complete runs only after a paid purchase: it is not called for
// missing settings, a missing price or an amount that cannot be paid.
void BuyBoosterPopup::BuyWithoutPopup(BoostersManager& boosters, BoosterId id, int32_t price,
                                      engine::Callback<void()> on_complete) {
    const BoosterSettings* settings = boosters.Settings.Find(id);
    Price* base = settings ? settings->Buying.Price.get() : nullptr;
    // No wallet without the game's registry (tools that show the table alone).
    if (!base || !Game::Built()) return;
    // A modified price (the joker's, the undo's) is paid through the booster's own price kind.
    const int32_t saved = base->Count;
    // Price reads its amount from Count, so the asked price is swapped in for the check and the
    // payment. With a base of 900 and a price of 300, 300 is paid and 900 put back; a price of 0
    // or less charges the base 900.
    if (price > 0) base->Count = price;
    // Noted before Count is restored, as the report needs the amount charged.
    const int32_t paid = base->Count;
    const bool can = base->CanSpend();
    if (can) base->Spend();
    // Restored on both outcomes and before the shop opens, because these settings also supply the
    // normal price.
    base->Count = saved;
    if (!can) {
        ShopPopup::Open();
        return;
    }
    const int32_t count = FirstItemCount<RewardBooster>(settings->Buying);
    // The buying reward grants into the game's own boosters; the table shown alone keeps its own.
    if (&boosters == &Game::Boosters() && settings->Buying.Reward) {
        settings->Buying.Reward->Take();
    } else {
        // A reward without a booster item has a count of 0, and one booster is added then.
        boosters.Add(id, count > 0 ? count : 1);
    }
    Game::Sounds().Play(BuySound);
    Game::Statistics().TrackBuyBooster(*settings, paid, count);
    // An empty callback is allowed and skipped.
    if (on_complete) on_complete();
}

BuyPrestartBoosterPopup* BuyPrestartBoosterPopup::Open(PrestartBoosterId id, engine::Callback<void(bool)> on_bought) {
    const PrestartBoosterSettings* settings = Game::PrestartBoosters().Settings.Find(id);
    if (!settings) {
        engine::log::Error("BuyPrestartBoosterPopup: no settings of prestart booster {}", static_cast<int32_t>(id));
        return nullptr;
    }
    auto* popup = CreateToOpen<BuyPrestartBoosterPopup>(PopupName);
    popup->Settings = settings;
    popup->Callback = std::move(on_bought);
    // Counts prestart items only; an ordinary booster in the same reward would not be shown in the
    // caption.
    popup->Count = FirstItemCount<RewardPrestartBooster>(settings->Buying);
    popup->SetTextFile(TextsFile);
    popup->LoadAndShow();
    return popup;
}

void BuyPrestartBoosterPopup::Appear() {
    AppearFor(Settings->Title, Settings->Desc, IconName(IconFormat, static_cast<int32_t>(Settings->Id)),
              Settings->Buying);
}

void BuyPrestartBoosterPopup::OnBtnBuyClick() {
    if (!CanBuyNow() || !Settings || !Settings->Buying.Price) return;
    Price& price = *Settings->Buying.Price;
    // The shop opens with the popup and its callback kept, so the player can return and still buy.
    if (!price.CanSpend()) {
        ShopPopup::Open();
        return;
    }
    price.Spend();
    if (Settings->Buying.Reward) Settings->Buying.Reward->Take();
    Game::Sounds().Play(BuySound);
    Game::Statistics().TrackBuyPrestartBooster(*Settings, FirstItemCount<RewardPrestartBooster>(Settings->Buying));
    // Taken before hiding: a pooled popup reopened from the callback gets a callback of its own.
    auto callback = std::move(Callback);
    Callback = nullptr;
    // Runs before Hide, so the reward is already granted but this popup has not started closing.
    if (callback) callback(true);
    Hide();
}

void BuyPrestartBoosterPopup::Clear() {
    // Closing without a purchase reaches here with the callback still stored, and drops it
    // uncalled.
    Callback = nullptr;
    Popup::Clear();
}

} // namespace peaks
