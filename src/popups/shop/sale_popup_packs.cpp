/*
 * Fills and runs the pack views that sale popups show. CreateGameObject binds a pack to its
 * template instance, then UpdateView calls the virtual SetPriceTexts and SetPackItems, through
 * which each kind of pack supplies its own layout. Settings and the sale and option ids must be
 * set before UpdateView and before a click can buy. A click passes through CanBuyNow and the sales
 * manager, raises the start event, and the store's answer comes back through
 * OnBuyCompleteListeners. Parts absent from a template are mostly skipped, but the lifebuoy layout
 * throws when it has too few places.
 */
#include "popups/shop/sale_popup_packs.h"

#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <cmath>
#include <stdexcept>

#include "core/culture_info_utils.h"
#include "core/game.h"
#include "core/items_placer.h"
#include "core/items_wrapper.h"
#include "core/server_time.h"
#include "core/text_format.h"
#include "core/texts_manager.h"
#include "economy/buying_settings.h"
#include "economy/price.h"
#include "economy/reward.h"
#include "economy/reward_items.h"
#include "economy/sale_settings.h"
#include "economy/sales_manager.h"
#include "engine/assets/template.h"
#include "engine/canvas/aspect_fitter.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/shop/system_popups_common.h"
#include "ui/buttons/kiv_button.h"
#include "ui/items/item_views.h"
#include "ui/placement.h"
#include "ui/ui_resources.h"

namespace peaks {

using level_popups::ComponentAt;

namespace {

// Store prices come as decimals with at most a few places; in millionths they are whole.
constexpr int64_t kPriceScale = 1000000;
constexpr const char* kCoinsPattern = "<sprite=1> ";

// Accepts a null label, so callers can pass Peek() directly for a label the template may not have.
void SetLabel(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

// The first coins item of a reward; null without one.
const RewardItem* FirstCoins(const Reward& reward) {
    for (const auto& item : reward.GetItems())
        if (item->Type == RewardType::Coins) return item.get();
    return nullptr;
}

} // namespace

// ---- item ----

SalePopupPackItem::SalePopupPackItem(engine::Node* view) : view_(view) {
    if (!view) return;
    count_ = ComponentAt<engine::Text>(view, "Count");
    icon_ = ComponentAt<engine::Image>(view, "Icon");
}

SalePopupPackItem::~SalePopupPackItem() = default;

std::string SalePopupPackItem::CountText(const RewardItem& item) {
    if (item.Type == RewardType::LivesInfin) {
        // Its icon text is the duration, written out.
        return ReplaceAll(Game::Texts().Get(LivesInfinCountTextId), "[count]", item.GetIconText());
    }
    return ReplaceAll(Game::Texts().Get(CountTextId), "[count]", std::to_string(item.GetCount()));
}

// The fitter derives the icon's height from its width by the sprite's own proportions: a 200 by
// 100 sprite gives a ratio of 2, so the height is half the width. A missing sprite or a zero
// height leaves the ratio as it was, which also avoids dividing by zero.
void SalePopupPackItem::Init(const RewardItem& item) {
    engine::Image* icon = icon_.Peek();
    if (icon) {
        engine::SpritePtr sprite = ui_res::FindSprite(item.GetSaleIconId());
        icon->SetSprite(sprite);
        if (auto* fitter = icon->GetNode()->GetComponent<engine::AspectFitter>(); fitter && sprite) {
            fitter->SetMode(engine::AspectFitter::Mode::WidthControlsHeight);
            const glm::vec2 size = sprite->size;
            if (size.y > 0) fitter->SetAspectRatio(size.x / size.y);
        }
    }
    SetLabel(count_.Peek(), CountText(item));
}

// ---- pack ----

SalePopupPack::SalePopupPack() = default;

// The button's click listeners refer to this pack, so the subscription must end before the pack
// does. If the button is already gone, there is nothing to remove.
SalePopupPack::~SalePopupPack() {
    SetMouseListening(false);
}

void SalePopupPack::CreateGameObject(engine::Node* view) {
    view_ = view;
    if (!view) return;
    ui_res::ReplaceImages(view);
    btn_buy_ = ComponentAt<KivButton>(view, "BtnBuy");
    // The button may arrive already initialised, so Init runs only when it has not yet been done.
    if (KivButton* button = btn_buy_.Peek(); button && !button->Inited()) button->Init();
    if (auto* b = btn_buy_.Peek()) level_popups::UseFontIcons(ComponentAt<engine::Text>(b->GetNode(), "Image/Text"));
    old_price_ = view->Find("OldPrice");
    old_price_text_ = ComponentAt<engine::Text>(view, "OldPrice/Text");
    discount_ = view->Find("DiscountBadge");
    discount_text_ = ComponentAt<engine::Text>(view, "DiscountBadge/Text");
}

const Reward* SalePopupPack::PackReward() const {
    return Settings ? Settings->GetBuyingSettings().Reward.get() : nullptr;
}

// Returns null when there is no parent or the template gives no node. Otherwise items_ owns the
// view, and the returned pointer stays valid as the vector grows, because the vector holds
// unique_ptrs.
SalePopupPackItem* SalePopupPack::AddItem(const std::string& prefab, engine::Node* parent, const RewardItem& item) {
    engine::Node* node = parent ? ui_res::Instantiate(prefab, parent) : nullptr;
    if (!node) return nullptr;
    SetPlace(node, {0.0f, 0.0f, 0.0f});
    node->SetLocalScale({1.0f, 1.0f, 1.0f});
    auto view = std::make_unique<SalePopupPackItem>(node);
    view->Init(item);
    items_.push_back(std::move(view));
    return items_.back().get();
}

void SalePopupPack::UpdateView() {
    SetPriceTexts();
    SetPackItems();
    if (Settings) {
        SetLabel(discount_text_.Peek(),
                 ReplaceAll(Game::Texts().Get(DiscountBadgeTextId), "[discount]", std::to_string(Settings->Discount)));
    }
}

// The button shows whatever text the price gives, but only a cash price has a currency and an
// amount from which to work out the old price. For other kinds the old price label is left
// untouched.
void SalePopupPack::SetPriceTexts() {
    if (!Settings) return;
    const Price* price = Settings->GetBuyingSettings().Price.get();
    if (!price) return;
    if (auto* button = btn_buy_.Peek()) button->SetText(price->GetBtnText());
    const auto* cash = dynamic_cast<const PriceCash*>(price);
    if (!cash) return;
    SetLabel(old_price_text_.Peek(), GetOldPriceText(cash->GetCurrencyCode(), cash->GetPrice(), Settings->Discount));
}

// Rounds up in integers: 4.99 at 50% becomes 4,990,000 millionths, then 499,000,000 over
// 50,000,000, which is 9.98 and gives 10. An exact 5.00 at 50% gives 10 and not 11, which a tiny
// floating-point excess before a ceiling could cause. A discount of 100 or more would make the
// divisor zero or negative, and a negative or non-finite price has no usable amount, so these
// return 0.
int64_t SalePopupPack::OldPriceUnits(double price, int32_t discount) {
    if (discount >= 100 || !std::isfinite(price) || price < 0) return 0;
    // A decimal such as 4.99 has no exact double, so rounding to the nearest millionth restores
    // the intended value.
    const int64_t micros = std::llround(price * static_cast<double>(kPriceScale));
    const int64_t numerator = micros * 100;
    const int64_t denominator = static_cast<int64_t>(100 - discount) * kPriceScale;
    return (numerator + denominator - 1) / denominator;
}

std::string SalePopupPack::GetOldPriceText(const std::string& currency_code, double price, int32_t discount) {
    if (discount >= 100) return {};
    const int64_t units = OldPriceUnits(price, discount);
    const std::string culture = CultureInfoUtils::GetAnyCultureInfoByCurrencyCode(currency_code);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = culture.empty() ? icu::Locale::getRoot() : icu::Locale::forLanguageTag(culture, status);
    // ICU calls do nothing when handed a failed status, so an error from the language tag must be
    // cleared before the formatter is created.
    status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createCurrencyInstance(locale, status));
    // Without a formatter the amount is still readable, as in "10 USD".
    if (U_FAILURE(status) || !format) return std::to_string(units) + " " + currency_code;
    // The culture sets the number style, while the pack's own code sets the currency. setCurrency
    // expects a three-letter code, so other lengths keep the culture's currency.
    if (currency_code.size() == 3) {
        icu::UnicodeString code = icu::UnicodeString::fromUTF8(currency_code);
        status = U_ZERO_ERROR;
        format->setCurrency(code.getTerminatedBuffer(), status);
    }
    icu::UnicodeString out;
    format->format(static_cast<double>(units), out);
    std::string text;
    out.toUTF8String(text);
    return text;
}

void SalePopupPack::SetPackItems() {
    // Items already made are kept, so a repeated UpdateView refreshes texts without duplicating
    // them.
    if (!items_.empty()) return;
    const Reward* reward = PackReward();
    engine::Node* view = view_.Peek();
    if (!reward || !view) return;
    engine::Node* parent = view->Find("Items");
    for (const auto& item : reward->GetItems()) AddItem(SalePopupPackItem::PrefabName, parent, *item);
}

// The flag changes only once a button is found, so a call made before the view is bound has no
// effect and can be repeated later.
void SalePopupPack::SetMouseListening(bool on) {
    if (on == mouse_listening_) return;
    KivButton* button = btn_buy_.Peek();
    if (!button) return;
    mouse_listening_ = on;
    system_popups::Listen(&button->OnClickListeners, on, this, &SalePopupPack::OnBtnBuyClick);
}

void SalePopupPack::OnBtnBuyClick() {
    if (!Settings || !CanBuyNow()) return;
    SalesManager& sales = Game::Sales();
    // A pack that cannot be bought now (the sale is over, the store is busy) does nothing.
    if (!sales.CanBuyPack(SaleId, OptionId, Settings->Id)) return;
    // Raised before the purchase request, so listeners hear the start before the result even if
    // the answer comes during the TryBuyPack call.
    OnBuyStartListeners.Invoke();
    sales.TryBuyPack(SaleId, OptionId, Settings->Id, {this, &SalePopupPack::OnBuyComplete});
}

void SalePopupPack::OnBuyComplete(bool success, std::shared_ptr<Reward> reward) {
    OnBuyCompleteListeners.Invoke(success, std::move(reward));
}

// ---- huge ----

void SalePopupPackHuge::CreateGameObject(engine::Node* view) {
    if (view) {
        coins_text_ = ComponentAt<engine::Text>(view, "Coins/Text");
        bg_ = ComponentAt<engine::Image>(view, "Bg");
        substrate_ = ComponentAt<engine::Image>(view, "Bg/Substrate");
    }
    SalePopupPack::CreateGameObject(view);
    level_popups::UseFontIcons(coins_text_.Peek());
}

// Coins go to their own label and take no place in the grid. The counter i covers only the other
// items, so with six of them a new row starts at i = 0 and i = 4.
void SalePopupPackHuge::SetPackItems() {
    if (!items_.empty()) return;
    const Reward* reward = PackReward();
    engine::Node* view = view_.Peek();
    if (!reward || !view) return;
    if (const RewardItem* coins = FirstCoins(*reward))
        SetLabel(coins_text_.Peek(), kCoinsPattern + std::to_string(coins->GetCount()));
    engine::Node* parent = view->Find("Items");
    engine::Node* row = nullptr;
    int i = 0;
    for (const auto& item : reward->GetItems()) {
        if (item->Type == RewardType::Coins) continue;
        if (i % ItemsInRow == 0 && parent) {
            row = ui_res::Instantiate(RowPrefab, parent);
            // Rows are stacked downwards from the container's origin: the first at y = 0, the
            // second at -210, the third at -420.
            if (row) SetPlace(row, {0.0f, -RowPitch * static_cast<float>(rows_++), 0.0f});
        }
        AddItem(ItemPrefab, row, *item);
        ++i;
    }
}

void SalePopupPackHuge::UpdateView() {
    SalePopupPack::UpdateView();
    // Without look settings the template's own appearance stays; an empty texture name likewise
    // keeps that one image.
    if (!UISettings) return;
    if (auto* image = bg_.Peek(); image && !UISettings->Background.empty())
        image->SetSprite(ui_res::FindSprite(UISettings->Background));
    if (auto* image = substrate_.Peek(); image && !UISettings->Substrate.empty())
        image->SetSprite(ui_res::FindSprite(UISettings->Substrate));
    if (auto* badge = discount_.Peek())
        SetPlace(badge, {UISettings->DiscountBadgePosition.x, UISettings->DiscountBadgePosition.y, 0.0f});
    if (auto* button = btn_buy_.Peek(); button && !UISettings->BtnBuyTexture.empty())
        button->SetTexture(UISettings->BtnBuyTexture);
}

// ---- lifebuoy and special offer ----

void SalePopupPackLifebuoy::CreateGameObject(engine::Node* view) {
    if (view) coins_text_ = ComponentAt<engine::Text>(view, "Coins/Text");
    SalePopupPack::CreateGameObject(view);
    level_popups::UseFontIcons(coins_text_.Peek());
}

engine::Node* SalePopupPackLifebuoy::CoinsDisplay() const {
    engine::Text* label = coins_text_.Peek();
    return label ? label->GetNode() : nullptr;
}

// With coins in the reward, they are written on their label and left out of the list; the rest
// fill the template's children in order, one each. Four such items in a template with three places
// throw instead of being cut short.
void SalePopupPackLifebuoy::SetPackItems() {
    if (!items_.empty()) return;
    const Reward* reward = PackReward();
    engine::Node* view = view_.Peek();
    if (!reward || !view) return;
    std::vector<const RewardItem*> shown;
    const RewardItem* coins = FirstCoins(*reward);
    for (const auto& item : reward->GetItems())
        if (!coins || item->Type != RewardType::Coins) shown.push_back(item.get());
    if (coins) {
        SetLabel(coins_text_.Peek(), kCoinsPattern + std::to_string(coins->GetCount()));
        // CoinsDisplay is virtual, so the special offer switches on its whole coins object here,
        // not just the label.
        if (engine::Node* display = CoinsDisplay()) display->SetActive(true);
    }
    engine::Node* places = view->Find("Items");
    if (!places || places->ChildCount() < shown.size())
        throw std::runtime_error("There is not enough items in transform");
    for (size_t i = 0; i < shown.size(); ++i) AddItem(ItemPrefab, places->Child(i), *shown[i]);
}

void SalePopupPackSpecialOffer::CreateGameObject(engine::Node* view) {
    if (view) coins_ = view->Find("Coins");
    SalePopupPackLifebuoy::CreateGameObject(view);
}

// ---- triple ----

SalePopupPackTriple::SalePopupPackTriple() = default;
// Defined here because placed_ needs the complete ItemView type to delete its views.
SalePopupPackTriple::~SalePopupPackTriple() = default;

void SalePopupPackTriple::CreateGameObject(engine::Node* view) {
    if (view) {
        lock_ = view->Find("Lock");
        items_wrapper_ = view->GetComponent<ItemsWrapper>();
    }
    SalePopupPack::CreateGameObject(view);
}

bool SalePopupPackTriple::IsFreePack() const {
    const Price* price = Settings ? Settings->GetBuyingSettings().Price.get() : nullptr;
    return price && price->Type == PriceType::Free;
}

// The layout template is chosen by the number of items in the reward, and its placer creates the
// views. They are owned by placed_, so items_ stays empty and Inited, not items_, is what prevents
// a second layout.
void SalePopupPackTriple::SetPackItems() {
    if (Inited) return;
    Inited = true;
    const Reward* reward = PackReward();
    engine::Node* view = view_.Peek();
    ItemsWrapper* wrapper = items_wrapper_.Peek();
    if (!reward || !view || !wrapper) return;
    auto prefab = wrapper->GetPrefab(reward->ItemsCount());
    engine::Node* parent = view->Find("Items");
    engine::Node* layout = prefab && parent ? ui_res::Instantiate(prefab->Id(), parent) : nullptr;
    auto* placer = layout ? layout->GetComponent<ItemsPlacer>() : nullptr;
    if (!placer) return;
    placed_ = placer->PlaceItems(reward->GetItems(), ItemViewType::Sale);
    // The pack's images were replaced when its view was bound, before this layout existed, so the
    // layout needs its own pass.
    ui_res::ReplaceImages(layout);
}

void SalePopupPackTriple::SetPriceTexts() {
    if (IsFreePack()) {
        if (auto* button = btn_buy_.Peek()) button->SetText(Settings->GetBuyingSettings().Price->GetBtnText());
    } else {
        SalePopupPack::SetPriceTexts();
    }
    // Only the packs still to come stay locked; a sale restarted gives them back their locks.
    if (engine::Node* lock = lock_.Peek()) lock->SetActive(!IsCurrentPack && !IsUsedPack);
    // Comes after the price has been written, so that the bought text replaces it.
    if (IsUsedPack) {
        if (auto* button = btn_buy_.Peek()) button->SetText(Game::Texts().Get(BoughtTextId));
    }
}

// A free pack has no earlier price, so both the old price and the badge are hidden. They are
// switched on again for a priced pack, since the same view may be updated repeatedly.
void SalePopupPackTriple::UpdateView() {
    SalePopupPack::UpdateView();
    const bool priced = !IsFreePack();
    if (engine::Node* old = old_price_.Peek()) old->SetActive(priced);
    if (engine::Node* badge = discount_.Peek()) {
        badge->SetActive(priced);
        if (UISettings)
            SetPlace(badge, {UISettings->DiscountBadgePosition.x, UISettings->DiscountBadgePosition.y, 0.0f});
    }
    if (auto* button = btn_buy_.Peek()) {
        // The same condition as CanBuyNow, so the button looks available exactly when a click can
        // go on to the sales manager.
        button->SetDisabled(!IsCurrentPack || IsUsedPack);
        if (UISettings && !UISettings->BtnBuyTexture.empty()) button->SetTexture(UISettings->BtnBuyTexture);
    }
}

} // namespace peaks
