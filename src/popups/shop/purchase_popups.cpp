/*
 * Runs the notices shown after a purchase, completed or failed. Each Open works out an icon and a
 * count text, gives them to Init with the callback, names the texts file and starts loading. Init
 * must come before LoadAndShow, since GetIdsToLoad reads the icon's name. OK, the black screen and
 * back all go through OnBtnOkClick to Hide, which passes the stored callback on. The derived kinds
 * differ in their text ids, in how they count the reward and in the buying sound.
 */
#include "popups/shop/purchase_popups.h"

#include <stdexcept>

#include "core/audio/sounds_manager.h"
#include "core/game.h"
#include "core/texts_manager.h"
#include "economy/buying_settings.h"
#include "economy/coins_manager.h"
#include "economy/reward.h"
#include "economy/reward_items.h"
#include "economy/shop_manager.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/shop/system_popups_common.h"
#include "ui/buttons/kiv_button.h"
#include "ui/ui_resources.h"

namespace peaks {

using level_popups::ComponentDeep;

namespace {

std::string Plus(int64_t count) {
    return "+" + std::to_string(count);
}

// The two success kinds share a pool name. A pooled instance of the other kind must not be
// handed out as this one, so those wait aside while this kind is taken or made.
template <class T>
T* CreateOfKind(const std::string& name) {
    // With a stack of [A1, B1, A2] and T matching the A kind, B1 is moved aside and CreateToOpen
    // meets only [A1, A2].
    std::vector<Popup*>& stack = Game::Popups().Pool().GetStack(name);
    std::vector<Popup*> others;
    for (auto it = stack.begin(); it != stack.end();) {
        if (dynamic_cast<T*>(*it)) {
            ++it;
        } else {
            others.push_back(*it);
            it = stack.erase(it);
        }
    }
    T* popup = Popup::CreateToOpen<T>(name);
    // The stack is fetched anew, as making the popup may have changed the pool. Those set aside
    // return to the front in their old order, leaving T's own popups at the back.
    std::vector<Popup*>& after = Game::Popups().Pool().GetStack(name);
    after.insert(after.begin(), others.begin(), others.end());
    return popup;
}

} // namespace

void PurchaseBasePopup::Init(std::string icon, std::string icon_text, Done on_close) {
    ItemIconTexture = std::move(icon);
    ItemCountText = std::move(icon_text);
    OnCloseCallback = std::move(on_close);
}

std::vector<std::string> PurchaseBasePopup::GetIdsToLoad() const {
    std::vector<std::string> ids = Popup::GetIdsToLoad();
    // An empty name stands for no icon and must not be requested as a resource.
    if (!ItemIconTexture.empty()) ids.push_back(ItemIconTexture);
    return ids;
}

void PurchaseBasePopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    title_ = ComponentDeep<engine::Text>(view, "Title");
    desc_ = ComponentDeep<engine::Text>(view, "Desc");
    btn_ok_ = ComponentDeep<KivButton>(view, "BtnOk");
    item_icon_ = ComponentDeep<engine::Image>(view, "Icon");
    item_glow_ = ComponentDeep<engine::Image>(view, "Glow");
    item_count_ = ComponentDeep<engine::Text>(view, "Count");
    level_popups::UseFontIcons(item_count_.Peek());
}

void PurchaseBasePopup::Appear() {
    TextsManager& texts = Game::Texts();
    if (auto* t = title_.Peek()) t->SetText(texts.Get(TitleId()));
    if (auto* t = desc_.Peek()) t->SetText(texts.Get(DescId()));
    if (auto* b = btn_ok_.Peek()) b->SetText(texts.Get(BtnOkId()));
    if (auto* icon = item_icon_.Peek()) {
        icon->SetSprite(ui_res::FindSprite(ItemIconTexture));
        // The native size comes from the sprite, so it is applied after the sprite is set.
        icon->SetNativeSize();
    }
    if (auto* t = item_count_.Peek()) t->SetText(ItemCountText);
    Popup::Appear();
}

void PurchaseBasePopup::SetMouseListening(bool value) {
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    if (auto* b = btn_ok_.Peek())
        system_popups::Listen(&b->OnClickListeners, value, this, &PurchaseBasePopup::OnBtnOkClick);
}

void PurchaseBasePopup::OnBtnOkClick() {
    Hide();
}

void PurchaseBasePopup::Hide(Done callback) {
    // A second way out during closing stops here and leaves the first Hide's callback alone.
    if (GetStage() == Stage::Disappearing || GetStage() == Stage::Pooled) return;
    // A callback passed in takes the place of the stored one; without it the stored one is used.
    // The member is then set to null explicitly, so nothing depends on what the move left in it.
    if (!callback) callback = std::move(OnCloseCallback);
    OnCloseCallback = nullptr;
    Popup::Hide(std::move(callback));
}

void PurchaseBasePopup::Clear() {
    // A pooled popup can be opened again, and must not carry the last opener's callback along.
    OnCloseCallback = nullptr;
    Popup::Clear();
}

void PurchaseSuccessfulPopupBase::Load() {
    if (Game::Sounds().EnabledPreloading()) Game::Sounds().Preload(BuySound);
    PurchaseBasePopup::Load();
}

void PurchaseSuccessfulPopupBase::OnBtnOkClick() {
    // Once hiding, the notice hears no more taps, so the sound plays once.
    if (GetStage() == Stage::Disappearing || GetStage() == Stage::Pooled) return;
    Game::Sounds().Play(BuySound);
    PurchaseBasePopup::OnBtnOkClick();
}

// Adds up the counts while every item is coins: 100 and 50 give "+150". The first item of another
// kind resets the total to 0 and ends the loop, so 100 coins with a booster give an empty text, as
// does a reward with no items.
std::string PurchaseShopItemSuccessfulPopup::GetItemText(const Reward& reward) {
    int64_t total = 0;
    for (const auto& item : reward.GetItems()) {
        if (!dynamic_cast<const RewardCoins*>(item.get())) {
            total = 0;
            break;
        }
        total += item->GetCount();
    }
    return total > 0 ? Plus(total) : std::string();
}

PurchaseShopItemSuccessfulPopup* PurchaseShopItemSuccessfulPopup::Open(const ShopSlotSettings& slot, Done callback) {
    auto* popup = CreateOfKind<PurchaseShopItemSuccessfulPopup>(PopupName);
    const Reward* reward = slot.Buying.Reward.get();
    popup->Init(slot.ShopIcon, reward ? GetItemText(*reward) : std::string(), std::move(callback));
    popup->SetTextFile(TextsFile);
    popup->LoadAndShow();
    return popup;
}

// Looks only at the first counted item, unlike the success notice: 100 coins followed by a booster
// give "+100", while the booster first gives an empty text.
std::string PurchaseShopCancelledPopup::GetItemText(const Reward& reward) {
    auto* item = reward.FindFirst<RewardItemWithCount>();
    if (!item) throw std::runtime_error("Cant find RewardCoins item at PurchaseCancelledPopup reward");
    return dynamic_cast<const RewardCoins*>(item) ? Plus(item->GetCount()) : std::string();
}

PurchaseShopCancelledPopup* PurchaseShopCancelledPopup::Open(const ShopSlotSettings& slot) {
    auto* popup = CreateToOpen<PurchaseShopCancelledPopup>(PopupName);
    const Reward* reward = slot.Buying.Reward.get();
    if (!reward) throw std::runtime_error("Cant find RewardCoins item at PurchaseCancelledPopup reward");
    popup->Init(slot.ShopIcon, GetItemText(*reward), nullptr);
    popup->SetTextFile(TextsFile);
    popup->LoadAndShow();
    return popup;
}

PurchaseSaleCancelledPopup* PurchaseSaleCancelledPopup::Open(Done on_close) {
    auto* popup = CreateToOpen<PurchaseSaleCancelledPopup>(PopupName);
    // This notice reads no reward: the icon is fixed and the count text stays empty.
    popup->Init(Icon, std::string(), std::move(on_close));
    popup->SetTextFile(TextsFile);
    popup->LoadAndShow();
    return popup;
}

// Takes the first coins item alone, without adding later ones: 100 and then 50 coins give "+100".
std::string PurchaseCoinsSuccessfulPopup::GetItemText(const Reward& reward) {
    auto* coins = reward.FindFirst<RewardCoins>();
    if (!coins) throw std::runtime_error("Cant find RewardCoins item at PurchaseSuccessfulPopup reward");
    return Plus(coins->GetCount());
}

PurchaseCoinsSuccessfulPopup* PurchaseCoinsSuccessfulPopup::Open(const CoinsSettings& settings) {
    const Reward* reward = settings.Buying.Reward.get();
    if (!reward) throw std::runtime_error("Cant find RewardCoins item at PurchaseSuccessfulPopup reward");
    // The text is built before the popup is taken, so a reward without coins raises its error with
    // no popup created.
    std::string count = GetItemText(*reward);
    auto* popup = CreateOfKind<PurchaseCoinsSuccessfulPopup>(PopupName);
    popup->Init(settings.ShopIcon, std::move(count), nullptr);
    popup->SetTextFile(TextsFile);
    popup->LoadAndShow();
    return popup;
}

} // namespace peaks
