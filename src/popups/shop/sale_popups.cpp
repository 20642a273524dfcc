/*
 * Opens the popups for the sale kinds and carries a purchase from the button to the popup that
 * follows. An `Open` function takes a pooled popup, fills in the sale data and starts loading.
 * `CreateGameObject` then finds the nodes in the view, and `Appear` builds or reuses the pack
 * views and refreshes texts and numbers. Pack views are kept between showings and are tied to the
 * ids of the sale and option they were built for. `SetMouseListening` adds and removes the button
 * and purchase handlers in matching pairs. The opener's close callback is moved from step to step,
 * so a detour through another popup can still end by running it.
 */
#include "popups/shop/sale_popups.h"

#include <algorithm>
#include <stdexcept>

#include "core/game.h"
#include "core/screen/mobile_adaptation_screen.h"
#include "core/text_format.h"
#include "core/texts_manager.h"
#include "economy/buying_settings.h"
#include "economy/price.h"
#include "economy/reward.h"
#include "economy/sale_kinds.h"
#include "economy/sale_settings.h"
#include "economy/sales_manager.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/level/raccoon_anim.h"
#include "popups/level/reward_popup.h"
#include "popups/shop/sale_popup_packs.h"
#include "popups/shop/system_popups_common.h"
#include "ui/buttons/kiv_button.h"
#include "ui/placement.h"
#include "ui/ui_resources.h"

namespace peaks {

using level_popups::ComponentAt;
using level_popups::ComponentDeep;
using system_popups::Listen;

namespace {

// A null label is skipped, so a template may leave out a text node without the callers having to
// check for it.
void SetLabel(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

// Takes the popup from the pool with what it sells; the caller adds its own and shows it.
template <class T>
T* Prepare(const std::string& name, const std::string& texts, const SaleSettings& settings,
           const SaleOptionSettings* option, SalePopup::Action on_close) {
    // Settings and option are stored as plain pointers, so both must outlive the time the popup
    // uses them. Nothing is loaded yet: a caller with more fields to set does so between this call
    // and `LoadAndShow`.
    auto* popup = Popup::CreateToOpen<T>(name);
    popup->Settings = &settings;
    popup->OnClose = std::move(on_close);
    popup->Option = option;
    popup->SetTextFile(texts);
    return popup;
}

// The short route for popups that need nothing beyond the settings, the option and the callback.
// Popups that also hold a sale object call `Prepare` themselves.
template <class T>
T* OpenWith(const std::string& name, const std::string& texts, const SaleSettings& settings,
            const SaleOptionSettings* option, SalePopup::Action on_close) {
    T* popup = Prepare<T>(name, texts, settings, option, std::move(on_close));
    popup->LoadAndShow();
    return popup;
}

// Hooks a pack's purchase up to its popup, or undoes it.
void ListenPack(SalePopupPack& pack, SalePopup* popup, bool on) {
    pack.SetMouseListening(on);
    if (on) {
        // The handlers are bound through `SalePopup`. `OnBuyPackComplete` is virtual, so a popup
        // that overrides it, as the triple one does, receives the call in its own version. The
        // Remove calls below must name the same object and methods as these Add calls.
        pack.OnBuyStartListeners.Add(popup, &SalePopup::MarkPurchasePending);
        pack.OnBuyCompleteListeners.Add(popup, &SalePopup::OnBuyPackComplete);
    } else {
        pack.OnBuyStartListeners.Remove(popup, &SalePopup::MarkPurchasePending);
        pack.OnBuyCompleteListeners.Remove(popup, &SalePopup::OnBuyPackComplete);
    }
}

// Makes a pack view from its template under the parent, for one pack of the option.
template <class Pack>
std::unique_ptr<Pack> MakePackView(std::unique_ptr<Pack> pack, const std::string& prefab, engine::Node* parent,
                                   const SalePackSettings& settings, int32_t sale_id, int32_t option_id) {
    // Without a parent no node is instantiated, yet the pack object is still made and returned
    // with a null node. `Settings` is set before `CreateGameObject`, so the pack already knows
    // what it sells while its view is set up. The pack keeps a pointer into the option's pack
    // list, which must therefore outlive it.
    engine::Node* node = parent ? ui_res::Instantiate(prefab, parent) : nullptr;
    pack->Settings = &settings;
    pack->CreateGameObject(node);
    pack->SaleId = sale_id;
    pack->OptionId = option_id;
    return pack;
}

// Removes the scene node only; the pack object itself stays with its `unique_ptr` and is freed
// when the caller replaces or clears it. Listening is switched off first, while the view still
// exists.
void DestroyView(SalePopupPack* pack) {
    if (!pack) return;
    pack->SetMouseListening(false);
    if (engine::Node* view = pack->GameObject()) view->Destroy();
}

} // namespace

// ---- one pack ----

std::vector<std::string> SaleSinglePackPopup::GetIdsToLoad() const {
    std::vector<std::string> ids = SalePopup::GetIdsToLoad();
    // The three single-pack templates live in one bundle, so loading one brings the others.
    ids.push_back(SalePopupPackHuge::PrefabName);
    return ids;
}

// The title is looked up at any depth, and stays empty when the template has none; `SetLabel` then
// does nothing.
void SaleSinglePackPopup::CreateGameObject() {
    SalePopup::CreateGameObject();
    if (engine::Node* view = GameObject()) title_ = ComponentDeep<engine::Text>(view, "Title");
}

// Builds the pack view for the current sale and option, or keeps the one already there. Both ids
// must match: after sale 5 with option 1, opening sale 5 with option 2 builds again, while a
// second opening with option 1 reuses the view. With no active option it returns early and builds
// nothing.
void SaleSinglePackPopup::BuildPack() {
    if (!Settings || !Option) return;
    if (pack_ && built_sale_ == Settings->Id && built_option_ == Option->Id) return;
    // Checked before the old view is destroyed, so the throw leaves the previous pack and its
    // recorded ids as they were.
    if (Option->Packs.empty())
        throw std::invalid_argument("Sale option " + std::to_string(Option->Id) + " has no pack");
    DestroyView(pack_.get());
    engine::Node* view = GameObject();
    pack_ = MakePackView(MakePack(), PackPrefab(), view ? view->Find("Pack") : nullptr, Option->Packs.front(),
                         Settings->Id, Option->Id);
    // Recorded only after the new view exists, so a failure on the way does not mark this option
    // as built.
    built_sale_ = Settings->Id;
    built_option_ = Option->Id;
}

// The pack is built here and not in `CreateGameObject`, because one pooled view can be shown for
// different sales. `BeforePackUpdate` has to run ahead of `UpdateView`, since it hands over data
// that the pack may draw from.
void SaleSinglePackPopup::Appear() {
    BuildPack();
    if (pack_) {
        pack_->SaleId = Settings->Id;
        pack_->OptionId = Option->Id;
        BeforePackUpdate();
        pack_->UpdateView();
    }
    if (const std::string id = TitleId(); !id.empty()) SetLabel(title_.Peek(), Game::Texts().Get(id));
    SalePopup::Appear();
}

// Returning early when nothing changes keeps the handlers from being added twice, which could make
// one purchase be handled twice.
void SaleSinglePackPopup::SetMouseListening(bool value) {
    if (value == MouseListening()) return;
    SalePopup::SetMouseListening(value);
    if (pack_) ListenPack(*pack_, this, value);
}

// The popup template comes from the sale's settings, so different one-day sales can have different
// looks with the same class behind them.
SaleOneDayPopup* SaleOneDayPopup::Open(const SaleSettings& settings, Action on_close) {
    return OpenWith<SaleOneDayPopup>(settings.UI.Popup.PrefabName, TextsFile, settings,
                                     Game::Sales().GetActiveOption(settings.Id), std::move(on_close));
}

std::unique_ptr<SalePopupPack> SaleOneDayPopup::MakePack() const {
    return std::make_unique<SalePopupPackHuge>();
}

const char* SaleOneDayPopup::PackPrefab() const {
    return SalePopupPackHuge::PrefabName;
}

// `pack_` is held by its base type, so the cast is needed to reach `UISettings`, a field this
// popup sets on its huge pack.
void SaleOneDayPopup::BeforePackUpdate() {
    if (auto* huge = dynamic_cast<SalePopupPackHuge*>(pack_.get())) huge->UISettings = &Settings->UI.Pack;
}

SaleSpecialOfferPopup* SaleSpecialOfferPopup::Open(const SaleSettings& settings, Action on_close) {
    return OpenWith<SaleSpecialOfferPopup>(settings.UI.Popup.PrefabName, TextsFile, settings,
                                           Game::Sales().GetActiveOption(settings.Id), std::move(on_close));
}

std::unique_ptr<SalePopupPack> SaleSpecialOfferPopup::MakePack() const {
    return std::make_unique<SalePopupPackSpecialOffer>();
}

const char* SaleSpecialOfferPopup::PackPrefab() const {
    return SalePopupPackSpecialOffer::PrefabName;
}

SaleLifebuoyPopup* SaleLifebuoyPopup::Open(const SaleSettings& settings, Action on_close) {
    return OpenWith<SaleLifebuoyPopup>(settings.UI.Popup.PrefabName, TextsFile, settings,
                                       Game::Sales().GetActiveOption(settings.Id), std::move(on_close));
}

std::unique_ptr<SalePopupPack> SaleLifebuoyPopup::MakePack() const {
    return std::make_unique<SalePopupPackLifebuoy>();
}

const char* SaleLifebuoyPopup::PackPrefab() const {
    return SalePopupPackLifebuoy::PrefabName;
}

// Asks for the sale to finish before the base step runs, while `Settings` still names this sale.
// It happens when the popup has fully gone, whether or not something was bought.
void SaleLifebuoyPopup::OnDisappearComplete() {
    // The lifebuoy lasts while its popup is open.
    if (Settings) Game::Sales().TryFinishByTime(Settings->Id);
    SaleSinglePackPopup::OnDisappearComplete();
}

// ---- beginner pack ----

SaleNovicePopup::SaleNovicePopup() = default;
// Defined here because the header only forward-declares the types held by `unique_ptr`, and
// deleting them needs their full definitions.
SaleNovicePopup::~SaleNovicePopup() = default;

SaleNovicePopup* SaleNovicePopup::Open(const SaleSettings& settings, Action on_close) {
    return OpenWith<SaleNovicePopup>(PopupName, TextsFile, settings, Game::Sales().GetActiveOption(settings.Id),
                                     std::move(on_close));
}

// The pack templates are named by item count, so sizes 4 and 6 are requested here. A new reward
// size needs its template added to this list, as `BuildPacks` forms the name from the count. The
// temporary `RaccoonAnim` only supplies ids, since `raccoon_` is not made until
// `CreateGameObject`; both must use the same animation set.
std::vector<std::string> SaleNovicePopup::GetIdsToLoad() const {
    std::vector<std::string> ids = SalePopup::GetIdsToLoad();
    ids.push_back(std::string(PackPrefix) + "4");
    ids.push_back(std::string(PackPrefix) + "6");
    for (auto& id : RaccoonAnim(RaccoonAnimSetType::Happy).GetIdsToLoad()) ids.push_back(std::move(id));
    return ids;
}

void SaleNovicePopup::CreateGameObject() {
    SalePopup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    title_ = ComponentDeep<engine::Text>(view, "Title");
    raccoon_ = std::make_unique<RaccoonAnim>(RaccoonAnimSetType::Happy);
    raccoon_object_ = view->FindDeep("RaccoonAnim");
    if (engine::Node* raccoon = raccoon_object_.Peek()) {
        raccoon_->SetGameObject(raccoon);
        // The shift is relative, adding -200 to y, so it belongs here, where the view is set up.
        // In `Appear` it would add up over repeated showings: -200, then -400.
        if (MobileAdaptationScreen::IsSquareScreen()) SetPlace(raccoon, PlaceOf(raccoon) + OffsetSquareScreen);
    }
    SetBtnClose(ComponentAt<KivButton>(view, "BtnClose"));
}

// Makes one view per pack of the option, under the same reuse rule as the single-pack popups. Old
// views are destroyed before the list is cleared, because clearing it first would lose the
// pointers to their nodes.
void SaleNovicePopup::BuildPacks() {
    if (!Settings || !Option) return;
    if (!packs_.empty() && built_sale_ == Settings->Id && built_option_ == Option->Id) return;
    for (auto& pack : packs_) DestroyView(pack.get());
    packs_.clear();
    engine::Node* view = GameObject();
    engine::Node* parent = view ? view->Find("Packs") : nullptr;
    for (const auto& settings : Option->Packs) {
        // The count picks the template: a reward with four items gives "SalePopupPack4". A pack
        // without a reward counts as 0.
        const Reward* reward = settings.GetBuyingSettings().Reward.get();
        const int count = reward ? reward->ItemsCount() : 0;
        packs_.push_back(MakePackView(std::make_unique<SalePopupPack>(), PackPrefix + std::to_string(count), parent,
                                      settings, Settings->Id, Option->Id));
    }
    built_sale_ = Settings->Id;
    built_option_ = Option->Id;
}

void SaleNovicePopup::Appear() {
    BuildPacks();
    if (Settings) SetLabel(title_.Peek(), Game::Texts().Get(Settings->UI.Popup.HeadText));
    if (raccoon_ && raccoon_->Anim()) {
        // The idle loop starts from the callback of the appear animation, so the two follow each
        // other and do not overlap.
        raccoon_->PlayAnim(RaccoonAnimType::Appear, {this, &SaleNovicePopup::PlayRaccoonIdle});
    }
    for (auto& pack : packs_) pack->UpdateView();
    SalePopup::Appear();
}

void SaleNovicePopup::PlayRaccoonIdle() {
    if (!raccoon_) return;
    raccoon_->PlayAnimLoop(RaccoonAnimType::Idle);
}

// The raccoon's exit gets no callback, and the popup's own disappearing starts right away without
// waiting for it.
void SaleNovicePopup::Disappear() {
    if (raccoon_ && raccoon_->Anim()) raccoon_->PlayAnim(RaccoonAnimType::Disappear, nullptr);
    SalePopup::Disappear();
}

void SaleNovicePopup::SetMouseListening(bool value) {
    if (value == MouseListening()) return;
    SalePopup::SetMouseListening(value);
    // `CloseByButton` is inherited, so its member pointer has the type of a base class. The cast
    // gives `Listen` an object pointer to go with it.
    if (KivButton* button = BtnClose())
        Listen(&button->OnClickListeners, value, static_cast<SalePopup*>(this), &SaleNovicePopup::CloseByButton);
    for (auto& pack : packs_) ListenPack(*pack, this, value);
}

// ---- piggy bank ----

void SaleSafeBasePopup::CreateGameObject() {
    SalePopup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    title_ = ComponentDeep<engine::Text>(view, "Title");
    // `CoinsName` and `TextName` are supplied by the derived popup, so the filling and the full
    // bank find their own nodes through this one method.
    coins_text_ = ComponentDeep<engine::Text>(view, CoinsName());
    text_ = ComponentDeep<engine::Text>(view, TextName());
    btn_buy_ = ComponentAt<KivButton>(view, "BtnBuy");
    btn_help_ = ComponentAt<KivButton>(view, "BtnHelp");
    SetBtnClose(ComponentAt<KivButton>(view, "BtnClose"));
    level_popups::UseFontIcons(coins_text_.Peek());
}

// The caption is set only when the sale still exists and has a price; otherwise the button's text
// is left alone.
void SaleSafeBasePopup::SetBuyCaption() {
    SaleSafe* sale = sale_.Peek();
    const Price* price = sale ? sale->GetPrice() : nullptr;
    if (auto* button = btn_buy_.Peek(); button && price) button->SetText(price->GetBtnText());
}

void SaleSafeBasePopup::SetMouseListening(bool value) {
    if (value == MouseListening()) return;
    SalePopup::SetMouseListening(value);
    if (auto* b = btn_help_.Peek()) Listen(&b->OnClickListeners, value, this, &SaleSafeBasePopup::OnBtnHelpClick);
    if (auto* b = BtnClose()) Listen(&b->OnClickListeners, value, this, &SaleSafeBasePopup::OnBtnCloseClick);
}

// The information popup opens over the map once this one is gone, and closing it brings this
// kind back for the same sale with the opener's callback.
void SaleSafeBasePopup::OnBtnHelpClick() {
    OnCloseReOpen = std::move(OnClose);
    OnClose = nullptr;
    Hide({this, &SaleSafeBasePopup::OpenInfographic});
}

void SaleSafeBasePopup::OpenInfographic() {
    SaleSafeInfographicPopup::Open({this, &SaleSafeBasePopup::OnInfographicClose});
}

// The callback is taken into a local and the field emptied before `ReOpen`, because the pool may
// hand back this very object. If the sale has gone in the meantime there is nothing to show, and
// the opener's callback runs directly.
void SaleSafeBasePopup::OnInfographicClose() {
    Action on_close = std::move(OnCloseReOpen);
    OnCloseReOpen = nullptr;
    SaleSafe* sale = sale_.Peek();
    if (!sale) {
        on_close();
        return;
    }
    ReOpen(*sale, std::move(on_close));
}

// `sale_` is set before `LoadAndShow` because `Appear` reads the coins and the price from it.
// `sale.Settings` must not be null, as it is dereferenced here.
SaleSafePopup* SaleSafePopup::Open(SaleSafe& sale, Action on_close) {
    auto* popup =
        Prepare<SaleSafePopup>(PopupName, TextsFile, *sale.Settings, sale.GetActiveOption(), std::move(on_close));
    popup->sale_ = &sale;
    popup->LoadAndShow();
    return popup;
}

void SaleSafePopup::ReOpen(SaleSafe& sale, Action on_close) const {
    SaleSafePopup::Open(sale, std::move(on_close));
}

void SaleSafePopup::CreateGameObject() {
    SaleSafeBasePopup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    progress_ = ComponentAt<engine::Image>(view, "ProgressBar/ProgressColor");
    half_ = ComponentAt<engine::Text>(view, "ProgressBar/HalfTarget");
    full_ = ComponentAt<engine::Text>(view, "ProgressBar/FullTarget");
}

void SaleSafePopup::Appear() {
    if (SaleSafe* sale = sale_.Peek()) {
        SetLabel(coins_text_.Peek(), "<sprite=1> " + std::to_string(sale->CoinsCount));
        // The bar's fill is the share of the target, capped at 1: 300 coins of 1200 give 0.25, and
        // 1500 of 1200 still give 1. A target of zero or less counts as full, which avoids
        // dividing by zero.
        const float fill =
            sale->TargetCoins > 0
                ? std::min(static_cast<float>(sale->CoinsCount) / static_cast<float>(sale->TargetCoins), 1.0f)
                : 1.0f;
        if (auto* bar = progress_.Peek()) bar->SetFillAmount(fill);
        SetLabel(half_.Peek(), std::to_string(sale->TargetCoins / 2));
        SetLabel(full_.Peek(), std::to_string(sale->TargetCoins));
    }
    SetLabel(title_.Peek(), Game::Texts().Get(TitleTextId));
    SetLabel(text_.Peek(), Game::Texts().Get(TextTextId));
    SetBuyCaption();
    // Nothing to buy until the bank is full.
    if (auto* button = btn_buy_.Peek()) button->SetDisabled(true);
    SalePopup::Appear();
}

SaleSafeFullPopup* SaleSafeFullPopup::Open(SaleSafe& sale, Action on_close) {
    auto* popup =
        Prepare<SaleSafeFullPopup>(PopupName, TextsFile, *sale.Settings, sale.GetActiveOption(), std::move(on_close));
    popup->sale_ = &sale;
    popup->LoadAndShow();
    return popup;
}

void SaleSafeFullPopup::ReOpen(SaleSafe& sale, Action on_close) const {
    SaleSafeFullPopup::Open(sale, std::move(on_close));
}

void SaleSafeFullPopup::CreateGameObject() {
    SaleSafeBasePopup::CreateGameObject();
    if (engine::Node* view = GameObject()) arrow_ = ComponentAt<engine::Text>(view, "Arrow/Text");
}

void SaleSafeFullPopup::Appear() {
    // The first pack supplies the discount on the arrow and the id that is bought, so the popup
    // refuses to appear without one.
    if (!Option || Option->Packs.empty()) throw std::invalid_argument("The piggy bank's option has no pack");
    if (SaleSafe* sale = sale_.Peek()) SetLabel(coins_text_.Peek(), "<sprite=1> " + std::to_string(sale->TargetCoins));
    SetLabel(title_.Peek(), Game::Texts().Get(TitleTextId));
    SetLabel(text_.Peek(), Game::Texts().Get(TextTextId));
    // The localized text carries the placeholder, so translators can place the number freely: with
    // a discount of 30, "[discount]% off" becomes "30% off".
    SetLabel(arrow_.Peek(),
             ReplaceAll(Game::Texts().Get(ArrowTextId), "[discount]", std::to_string(Option->Packs.front().Discount)));
    SetBuyCaption();
    if (auto* button = btn_buy_.Peek()) button->SetDisabled(false);
    SalePopup::Appear();
}

void SaleSafeFullPopup::SetMouseListening(bool value) {
    // Compared before the base call, since afterwards the state may already equal `value` and the
    // buy button would be skipped.
    if (value == MouseListening()) return;
    SaleSafeBasePopup::SetMouseListening(value);
    if (auto* b = btn_buy_.Peek()) Listen(&b->OnClickListeners, value, this, &SaleSafeFullPopup::OnBtnBuyClick);
}

// This popup has no pack view, so it does for itself what `ListenPack` arranges elsewhere: marking
// the purchase as pending and receiving its result. Clicks while the popup is not fully open are
// ignored.
void SaleSafeFullPopup::OnBtnBuyClick() {
    SaleSafe* sale = sale_.Peek();
    if (GetStage() != Stage::Open || !sale || !Option || Option->Packs.empty()) return;
    SalesManager& sales = Game::Sales();
    const int32_t pack_id = Option->Packs.front().Id;
    if (!sales.CanBuyPack(sale->Id(), Option->Id, pack_id)) return;
    // Marked before the purchase starts, so that a result arriving during `TryBuyPack` already
    // finds the mark in place.
    MarkPurchasePending();
    sales.TryBuyPack(sale->Id(), Option->Id, pack_id, {this, &SaleSafeFullPopup::OnBuyPackComplete});
}

// ---- information ----

SaleSafeInfographicPopup* SaleSafeInfographicPopup::Open(engine::Callback<void()> on_close) {
    auto* popup = CreateToOpen<SaleSafeInfographicPopup>(PopupName);
    popup->OnClose = std::move(on_close);
    popup->SetTextFile(TextsFile);
    popup->LoadAndShow();
    return popup;
}

void SaleSafeInfographicPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    // Nodes and text ids are numbered from 1 while the array starts at 0, so `texts_[0]` is
    // "Image/Text_1". The loop here and the one in `Appear` must stay within the array's three
    // entries.
    for (int i = 0; i < 3; ++i) texts_[i] = ComponentAt<engine::Text>(view, "Image/Text_" + std::to_string(i + 1));
    text_tap_ = ComponentAt<engine::Text>(view, "TextTap");
}

void SaleSafeInfographicPopup::Appear() {
    Popup::Appear();
    TextsManager& texts = Game::Texts();
    for (int i = 0; i < 3; ++i)
        SetLabel(texts_[i].Peek(), texts.Get("Sale_safe_infographic_popup_text_" + std::to_string(i + 1)));
    SetLabel(text_tap_.Peek(), texts.Get("Sale_safe_infographic_popup_text_tap"));
}

// Drops the callback so that the pooled popup does not hold on to its last opener.
void SaleSafeInfographicPopup::Clear() {
    OnClose = nullptr;
    Popup::Clear();
}

// ---- triple ----

SaleTriplePopup::SaleTriplePopup() = default;
SaleTriplePopup::~SaleTriplePopup() = default;

// `current_pack_id` decides the shadows only; the used and current marks on the packs are read
// from the sale itself in `Appear`.
SaleTriplePopup* SaleTriplePopup::Open(SaleTriple& sale, int32_t current_pack_id, Action on_close) {
    auto* popup = Prepare<SaleTriplePopup>(PopupName, TextsFile, *sale.Settings,
                                           Game::Sales().GetActiveOption(sale.Id()), std::move(on_close));
    popup->sale_ = &sale;
    popup->CurrentPackId = current_pack_id;
    popup->LoadAndShow();
    return popup;
}

std::vector<std::string> SaleTriplePopup::GetIdsToLoad() const {
    std::vector<std::string> ids = SalePopup::GetIdsToLoad();
    ids.push_back(SalePopupPackTriple::PrefabName);
    ids.push_back("SalePopupPackItemsRowTriple");
    return ids;
}

void SaleTriplePopup::CreateGameObject() {
    SalePopup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    shadows_ = view->Find("Shadows");
    // The frame's ribbon is the head.
    title_ = ComponentAt<engine::Text>(Head(), "Title");
    SetBtnClose(ComponentAt<KivButton>(view, "BtnClose"));
}

void SaleTriplePopup::BuildPacks() {
    if (!Settings || !Option) return;
    if (!packs_.empty() && built_sale_ == Settings->Id && built_option_ == Option->Id) return;
    for (auto& [id, pack] : packs_) DestroyView(pack.get());
    packs_.clear();
    engine::Node* view = GameObject();
    engine::Node* parent = view ? view->Find("Packs") : nullptr;
    for (const auto& settings : Option->Packs) {
        // Packs are stored by id, so a repeated id would overwrite an earlier pack and leave its
        // node in the scene without an owner.
        if (packs_.count(settings.Id))
            throw std::invalid_argument("Triple sale pack id repeated: " + std::to_string(settings.Id));
        packs_[settings.Id] = MakePackView(std::make_unique<SalePopupPackTriple>(), SalePopupPackTriple::PrefabName,
                                           parent, settings, Settings->Id, Option->Id);
    }
    built_sale_ = Settings->Id;
    built_option_ = Option->Id;
}

void SaleTriplePopup::Appear() {
    BuildPacks();
    SetLabel(title_.Peek(), Game::Texts().Get(TitleTextId));
    if (engine::Node* shadows = shadows_.Peek()) {
        // Child 0 counts as number 1. With `CurrentPackId` 2, child 0 gives 1 >= 2 and is switched
        // off, while child 1 gives 2 >= 2 and stays on.
        for (size_t i = 0; i < shadows->ChildCount(); ++i)
            shadows->Child(i)->SetActive(static_cast<int32_t>(i) + 1 >= CurrentPackId);
    }
    SaleTriple* sale = sale_.Peek();
    for (auto& [id, pack] : packs_) {
        pack->UISettings = Settings ? &Settings->UI.Pack : nullptr;
        // Pack ids are compared as the order of purchase. If the sale is at pack 2, pack 1 is
        // used, pack 2 is current and pack 3 is neither. Without a sale both flags are false for
        // each pack.
        pack->IsUsedPack = sale && id < sale->CurrentPackId;
        pack->IsCurrentPack = sale && id == sale->CurrentPackId;
        pack->UpdateView();
    }
    SalePopup::Appear();
}

void SaleTriplePopup::SetMouseListening(bool value) {
    if (value == MouseListening()) return;
    SalePopup::SetMouseListening(value);
    if (KivButton* button = BtnClose())
        Listen(&button->OnClickListeners, value, static_cast<SalePopup*>(this), &SaleTriplePopup::CloseByButton);
    for (auto& [id, pack] : packs_) ListenPack(*pack, this, value);
}

// Replaces the shared handling so that the popup can come back for the next pack. The opener's
// callback follows one path only: into `Hide` on failure, or into the step after the reward popup
// on success. That is why `OnClose` is emptied first and the last `Hide` is given no callback.
void SaleTriplePopup::OnBuyPackComplete(bool success, std::shared_ptr<Reward> reward) {
    SetPurchasePending(false);
    Action on_close = std::move(OnClose);
    OnClose = nullptr;
    SaleTriple* sale = sale_.Peek();
    if (!success || !sale) {
        Hide(std::move(on_close));
        return;
    }
    Action next = on_close;
    if (!sale->CanFinishAfterBuy()) {
        // The reference is checked again when the reward popup closes, as the sale may have gone
        // by then; in that case the opener's callback runs. `CurrentPackId` is also read at that
        // later moment, so the popup returns on whichever pack is then current.
        engine::Ref<SaleTriple> kept(sale);
        next = Action(this, [kept, on_close] {
            if (SaleTriple* again = kept.Peek()) {
                SaleTriplePopup::Open(*again, again->CurrentPackId, on_close);
            } else {
                on_close();
            }
        });
    }
    // A free pack's reward is shown through the plain `Open`, a paid one through `OpenSale`; both
    // continue with the same next step.
    if (sale->IsCurrentPackIsFree()) {
        RewardPopup::Open(-1, std::move(reward), std::move(next));
    } else {
        RewardPopup::OpenSale(std::move(reward), std::move(next));
    }
    Hide();
}

} // namespace peaks
