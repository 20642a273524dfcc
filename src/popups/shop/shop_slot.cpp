#include "popups/shop/shop_slot.h"

#include "core/game.h"
#include "core/screen/sprites_utils.h"
#include "core/text_format.h"
#include "core/texts_manager.h"
#include "economy/buying_settings.h"
#include "economy/price.h"
#include "economy/reward.h"
#include "economy/reward_items.h"
#include "economy/shop_manager.h"
#include "engine/canvas/aspect_fitter.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/shop/system_popups_common.h"
#include "ui/buttons/kiv_button.h"
#include "ui/effects/code_effects.h"
#include "ui/ui_resources.h"

namespace peaks {

using level_popups::ComponentAt;

namespace {

void ShowSprite(engine::Image* image, const std::string& sprite, bool native_size) {
    if (!image) return;
    image->SetSprite(ui_res::FindSprite(sprite));
    if (native_size) image->SetNativeSize();
}

} // namespace

ShopSlotIcon::ShopSlotIcon(engine::Node* parent) : shine_(std::make_unique<ShineEffect>()) {
    icon_ = ComponentAt<engine::Image>(parent, "ShopSlotIcon/Icon");
    discount_text_ = ComponentAt<engine::Text>(parent, "ShopSlotIcon/Discount/Text");
}

ShopSlotIcon::~ShopSlotIcon() = default;

engine::Image* ShopSlotIcon::Icon() const {
    return icon_.Peek();
}

engine::Text* ShopSlotIcon::DiscountText() const {
    return discount_text_.Peek();
}

void ShopSlotIcon::Init(const std::string& icon) {
    ShowSprite(icon_.Peek(), icon, true);
    shine_->Start();
}

void ShopSlotIcon::SetDiscountText(const std::string& text_id, int32_t discount) {
    engine::Text* label = discount_text_.Peek();
    if (!label) return;
    if (discount > 0) {
        label->SetText(ReplaceAll(Game::Texts().Get(text_id), "[count]", std::to_string(discount)));
    }
    if (engine::Node* badge = label->GetNode()->Parent()) badge->SetActive(discount > 0);
}

void ShopSlotIcon::SetShinning() {
    shine_->Add(icon_.Peek());
}

ShopItem::ShopItem(engine::Node* parent, const RewardItem& item) {
    Build(parent, item);
}

void ShopItem::Build(engine::Node* parent, const RewardItem& item) {
    // Each constructor calls this as the most derived class, so these reach the kind's overrides.
    // NOLINTNEXTLINE(clang-analyzer-optin.cplusplus.VirtualCall)
    prefab_name_ = GetPrefabName();
    instance_ = ui_res::Instantiate(prefab_name_, parent);
    if (auto* node = instance_.Peek()) {
        ui_res::ReplaceImages(node);
        icon_ = ComponentAt<engine::Image>(node, "Icon");
    }
    // NOLINTNEXTLINE(clang-analyzer-optin.cplusplus.VirtualCall)
    InitIcon(item);
    // NOLINTNEXTLINE(clang-analyzer-optin.cplusplus.VirtualCall)
    InitCount(item);
}

engine::Node* ShopItem::Instance() const {
    return instance_.Peek();
}

engine::Image* ShopItem::Icon() const {
    return icon_.Peek();
}

void ShopItem::InitIcon(const RewardItem& item) {
    ShowSprite(Icon(), item.GetIconTexture(), false);
}

void ShopItem::InitCount(const RewardItem& item) {
    auto* count = ComponentAt<engine::Text>(Instance(), "Count");
    if (!count) return;
    level_popups::UseFontIcons(count);
    count->SetText(item.GetIconText());
}

ShopItemCoins::ShopItemCoins(engine::Node* parent, const RewardItem& item) {
    Build(parent, item);
}

void ShopItemCoins::InitIcon(const RewardItem&) {
    ShowSprite(Icon(), "Shop_coins_bg", true);
}

void ShopItemCoins::InitCount(const RewardItem& item) {
    auto* count = ComponentAt<engine::Text>(Instance(), "Count");
    if (!count) return;
    level_popups::UseFontIcons(count);
    count->SetText("<sprite=1> " + std::to_string(item.GetCount()));
}

ShopItemSpecial::ShopItemSpecial(engine::Node* parent, const RewardItem& item) {
    Build(parent, item);
}

ShopSlot::~ShopSlot() {
    SetMouseListening(false);
}

void ShopSlot::CreateGameObject() {
    engine::Node* node = GetNode();
    ui_res::ReplaceImages(node);
    btn_buy_ = ComponentAt<KivButton>(node, "BtnBuy");
    price_text_ = ComponentAt<engine::Text>(node, "BtnBuy/Image/Text");
    icon_ = std::make_unique<ShopSlotIcon>(node);
    icon_->Init(SlotSettings->ShopIcon);
}

void ShopSlot::SetMouseListening(bool on) {
    if (on == listening_) return;
    listening_ = on;
    if (auto* b = btn_buy_.Peek()) system_popups::Listen(&b->OnClickListeners, on, this, &ShopSlot::OnBtnBuyClick);
}

void ShopSlot::OnBtnBuyClick() {
    // One purchase at a time: a second tap while the store answers, or once the shop is
    // closing, buys nothing more.
    if (buying_ || !Selling || !SlotSettings) return;
    Price* price = SlotSettings->Buying.Price.get();
    if (!price || !price->CanSpend()) {
        OnPriceSpendComplete(false);
        return;
    }
    buying_ = true;
    price->Spend({this, &ShopSlot::OnPriceSpendComplete});
}

void ShopSlot::OnPriceSpendComplete(bool success) {
    buying_ = false;
    if (success) OnBuySuccess();
    OnBuyCompleteListeners(success, SlotSettings);
}

void ShopSlot::OnBuySuccess() {
    const Reward* reward = SlotSettings->Buying.Reward.get();
    if (!reward) return;
    auto* cash = dynamic_cast<const PriceCash*>(SlotSettings->Buying.Price.get());
    reward->TakeWithStatisticsTrack(cash ? cash->Name : std::string());
}

void ShopSlotCoins::Init(const ShopSlotSettings& slot_settings) {
    SlotSettings = &slot_settings;
    CreateGameObject();
    const BuyingSettings& buying = slot_settings.Buying;
    if (auto* t = PriceText()) t->SetText(buying.Price ? buying.Price->GetBtnText() : std::string());
    const RewardCoins* coins = buying.Reward ? buying.Reward->FindFirst<RewardCoins>() : nullptr;
    Amount = coins ? coins->GetCount() : 0;
    if (buying.Reward && buying.Reward->ItemsCount() > 0) {
        coins_ = std::make_unique<ShopItemCoins>(GetNode()->Find("Item"), buying.Reward->First());
    }
    Icon()->SetDiscountText("ShopPopup_DiscountTextCoins", slot_settings.Discount);
}

void ShopSlotCoinsSpecial::CreateGameObject() {
    ShopSlotCoins::CreateGameObject();
    title_ = ComponentAt<engine::Text>(GetNode(), "Title");
    bg_ = ComponentAt<engine::Image>(GetNode(), "Bg");
    Icon()->SetShinning();
}

void ShopSlotCoinsSpecial::Init(const ShopSlotSettings& slot_settings) {
    ShopSlotCoins::Init(slot_settings);
    if (auto* t = title_.Peek()) t->SetText(Game::Texts().Get(slot_settings.Mark));
    ShowSprite(bg_.Peek(), slot_settings.Type == ShopSlotType::CoinsBest ? BestBg : ChoiceBg, false);
}

void ShopSlotPack::CreateGameObject() {
    ShopSlot::CreateGameObject();
    items_ = GetNode()->Find("Items");
    title_text_ = ComponentAt<engine::Text>(GetNode(), "Title/Text");
    coins_panel_ = GetNode()->Find("CoinsPanel");
}

void ShopSlotPack::Init(const ShopSlotSettings& slot_settings) {
    SlotSettings = &slot_settings;
    CreateGameObject();
    const BuyingSettings& buying = slot_settings.Buying;
    if (auto* t = PriceText()) t->SetText(buying.Price ? buying.Price->GetBtnText() : std::string());
    if (auto* t = title_text_.Peek()) {
        t->SetText(Game::Texts().Get(slot_settings.Title.Text));
        if (!slot_settings.Title.Font.empty()) t->SetMaterial(ui_res::FindMaterial(slot_settings.Title.Font));
        if (engine::Node* title = t->GetNode()->Parent()) {
            ShowSprite(title->GetComponent<engine::Image>(), slot_settings.Title.Bg, false);
        }
    }
    Icon()->SetDiscountText("ShopPopup_DiscountPackText", slot_settings.Discount);
    reward_ = buying.Reward.get();
    if (!reward_) return;
    const bool huge = slot_settings.Type == ShopSlotType::PackHuge;
    for (const auto& item : reward_->GetItems()) {
        if (dynamic_cast<const RewardCoins*>(item.get())) {
            item_views_.push_back(std::make_unique<ShopItemCoins>(coins_panel_.Peek(), *item));
            continue;
        }
        std::unique_ptr<ShopItem> view = huge ? std::make_unique<ShopItemSpecial>(items_.Peek(), *item)
                                              : std::make_unique<ShopItem>(items_.Peek(), *item);
        if (engine::Node* instance = view->Instance()) {
            if (auto* icon = ComponentAt<engine::Image>(instance, "Icon")) {
                ImageExtensions::FitAspectRatio(*icon, engine::AspectFitter::Mode::HeightControlsWidth);
            }
        }
        item_views_.push_back(std::move(view));
    }
}

void ShopSlotPackHuge::CreateGameObject() {
    ShopSlotPack::CreateGameObject();
    best_deal_text_ = ComponentAt<engine::Text>(GetNode(), "BestDeal");
}

void ShopSlotPackHuge::Init(const ShopSlotSettings& slot_settings) {
    ShopSlotPack::Init(slot_settings);
    if (auto* t = best_deal_text_.Peek()) t->SetText(Game::Texts().Get(slot_settings.Mark));
}

} // namespace peaks
