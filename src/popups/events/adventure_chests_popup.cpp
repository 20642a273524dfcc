#include "popups/events/adventure_chests_popup.h"

#include <algorithm>

#include "content/statistics/statistics_manager.h"
#include "core/game.h"
#include "core/server_time.h"
#include "core/text_format.h"
#include "core/texts_manager.h"
#include "economy/currencies_manager.h"
#include "economy/price.h"
#include "economy/reward.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "events/adventure_reward_size.h"
#include "events/adventures_manager.h"
#include "events/chests_adventure.h"
#include "popups/events/chest_icon.h"
#include "popups/events/event_info_popups.h"
#include "popups/level/reward_widgets.h"
#include "popups/shop/system_popups_common.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/interactive_object.h"
#include "ui/buttons/kiv_button.h"

namespace peaks {

namespace {

constexpr AdventureRewardSize kSizes[] = {AdventureRewardSize::Small, AdventureRewardSize::Medium,
                                          AdventureRewardSize::Large};
constexpr const char* kSizeNames[] = {"Small", "Medium", "Large"};

size_t At(AdventureRewardSize size) {
    return static_cast<size_t>(size);
}

template <class T>
T* ComponentOf(engine::Node* root, const char* path) {
    engine::Node* node = root ? root->Find(path) : nullptr;
    return node ? node->GetComponent<T>() : nullptr;
}

} // namespace

// ---- button ----

ChestButton::ChestButton(engine::Node* node) {
    if (!node) return;
    Button = node->GetComponent<KivButton>();
    KeyIcon = node->Find("KeyIcon");
    TimerText = ComponentOf<engine::Text>(node, "TimerText");
}

void ChestButton::SetText(const std::string& text) {
    if (TimerText) TimerText->GetNode()->SetActive(false);
    if (KeyIcon) KeyIcon->SetActive(true);
    if (Button) Button->SetText(text);
}

void ChestButton::SetTimerText(const std::string& text) {
    if (TimerText) {
        TimerText->GetNode()->SetActive(true);
        TimerText->SetText(text);
    }
    if (KeyIcon) KeyIcon->SetActive(false);
    if (Button) Button->SetText("");
}

// ---- popup ----

AdventureChestsPopup::AdventureChestsPopup() = default;

AdventureChestsPopup::~AdventureChestsPopup() {
    if (update_tween_) update_tween_->Kill();
}

AdventureChestsPopup* AdventureChestsPopup::Open(Done on_close) {
    auto* popup = CreateToOpen<AdventureChestsPopup>(PopupName);
    AdventuresManager& adventures = Game::Adventures();
    popup->Adventure = adventures.HasAdventure(ChestsAdventure::kId)
                           ? adventures.GetAdventure<ChestsAdventure>(ChestsAdventure::kId)
                           : nullptr;
    popup->OnClose = std::move(on_close);
    popup->SetTextFile(TextsFile);
    popup->LoadAndShow();
    return popup;
}

ChestIcon* AdventureChestsPopup::GetChestIcon(AdventureRewardSize size) const {
    return At(size) < chests_.size() ? chests_[At(size)].get() : nullptr;
}

ChestButton* AdventureChestsPopup::GetChestButton(AdventureRewardSize size) const {
    return At(size) < buttons_.size() ? buttons_[At(size)].get() : nullptr;
}

std::vector<std::string> AdventureChestsPopup::GetIdsToLoad() const {
    std::vector<std::string> ids = Popup::GetIdsToLoad();
    ids.emplace_back(RewardPopupItem::PrefabName);
    return ids;
}

void AdventureChestsPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    for (size_t i = 0; i < 3; ++i) {
        const std::string name = kSizeNames[i];
        engine::Node* chest = view->Find(name + "ChestIcon");
        chests_[i] = chest ? std::make_unique<ChestIcon>(chest) : nullptr;
        buttons_[i] = std::make_unique<ChestButton>(view->Find("ButtonsCanvas/" + name + "ChestBtn"));
    }
    clicker_ = ComponentOf<InteractiveObject>(view, "ButtonsCanvas/FullScreenClickHandler");
    keys_text_ = ComponentOf<engine::Text>(view, "KeysCountText");
    title_ = ComponentOf<engine::Text>(view, "TitleText");
    time_left_ = ComponentOf<engine::Text>(view, "TimeLeftText");
    help_ = ComponentOf<KivButton>(view, "BtnHelp");
    close_ = ComponentOf<KivButton>(view, "BtnClose");
    if (help_) help_->SetText("?");
}

void AdventureChestsPopup::Appear() {
    ShowClicker(false);
    if (title_) title_->SetText(Game::Texts().Get("AdventureChestsPopup_Title"));
    for (AdventureRewardSize size : kSizes) {
        ChestIcon* chest = GetChestIcon(size);
        if (!chest) continue;
        chest->Reset();
        chest->SetOpenedState(Adventure && !Adventure->CanOpen(size));
    }
    UpdateKeys();
    UpdateTimeLeft();
    UpdateButtons();
    update_tween_ = KivTween::Reset(update_tween_, nullptr);
    update_tween_->DoEvery({this, &AdventureChestsPopup::OnUpdate}, 1.0f);
    Popup::Appear();
}

void AdventureChestsPopup::OnUpdate() {
    UpdateTimeLeft();
    UpdateButtons();
    UpdateChests();
}

void AdventureChestsPopup::UpdateKeys() {
    if (!keys_text_ || !Adventure) return;
    const int32_t keys = Game::Currencies().GetCount(Adventure->CurrencySettings().Id);
    keys_text_->SetText("<size=75%>x</size>" + std::to_string(keys));
}

void AdventureChestsPopup::UpdateTimeLeft() {
    if (!time_left_ || !Adventure) return;
    const int64_t secs = std::max<int64_t>(Adventure->GetRemainingTime(), 0);
    time_left_->SetText(
        ReplaceAll(Game::Texts().Get("AdventureChestsPopup_TimeLeft"), "[time]", ServerTime::SecsToText(secs)));
}

void AdventureChestsPopup::UpdateButtons() {
    for (AdventureRewardSize size : kSizes) UpdateButton(size);
}

void AdventureChestsPopup::UpdateButton(AdventureRewardSize size) {
    ChestButton* button = GetChestButton(size);
    if (!button || !button->Button || !Adventure) return;
    engine::Node* node = button->Button->GetNode();
    const std::string name = kSizeNames[At(size)];
    if (Adventure->CanOpen(size)) {
        node->SetActive(true);
        const Price& price = Adventure->GetPrice(size);
        const std::string caption = ReplaceAll(Game::Texts().Get("AdventureChestsPopup_BtnBuy_" + name), "[price]",
                                               std::to_string(price.Count));
        button->Button->SetDisabled(!price.CanSpend());
        button->SetText(caption);
        return;
    }
    const int64_t secs = Adventure->GetCooldownLeft(size);
    if (secs < 0) {
        // Once a run: it does not open again before the adventure ends.
        node->SetActive(false);
        return;
    }
    node->SetActive(true);
    button->Button->SetDisabled(true);
    button->SetTimerText(ReplaceAll(Game::Texts().Get("AdventureChestsPopup_BtnCooldown_" + name), "[time]",
                                    ServerTime::SecsToText(secs)));
}

void AdventureChestsPopup::UpdateChests() {
    if (!Adventure) return;
    for (AdventureRewardSize size : kSizes) {
        ChestIcon* chest = GetChestIcon(size);
        if (chest && chest->IsOpen() && Adventure->CanOpen(size) && chest->ShownItems() == 0) chest->Close();
    }
}

void AdventureChestsPopup::CloseChest(AdventureRewardSize size) {
    if (ChestIcon* chest = GetChestIcon(size)) chest->Close();
}

void AdventureChestsPopup::Buy(AdventureRewardSize size) {
    if (!Adventure) return;
    const Price& price = Adventure->GetPrice(size);
    if (!price.CanSpend()) return;
    const Reward& reward = Adventure->GetReward(size);
    // The adventure hands its prices out read-only; spending takes the keys, not the price.
    const_cast<Price&>(price).Spend();
    reward.TakeWithStatisticsTrack(StatSource);
    Game::Statistics().TrackSpendKeysOnChest(price.Count, size);
    Adventure->SetOpened(size, true);
    Game::Statistics().TrackAdventureProgress(*Adventure, Adventure->GetProgress());
    if (ChestIcon* chest = GetChestIcon(size)) {
        chest->Open();
        ShowClicker(true);
        if (clicker_) clicker_->SetDisabled(true);
        chest->ShowReward(reward, {this, &AdventureChestsPopup::OnRewardShown}, false);
    }
    UpdateButtons();
    UpdateKeys();
}

void AdventureChestsPopup::OnRewardShown() {
    if (clicker_) clicker_->SetDisabled(false);
}

void AdventureChestsPopup::ShowClicker(bool on) {
    if (!clicker_) return;
    clicker_->GetNode()->SetActive(on);
    if (on != clicker_listened_) {
        system_popups::Listen(&clicker_->OnClickListeners, on, this, &AdventureChestsPopup::OnClickerClick);
        clicker_listened_ = on;
    }
}

void AdventureChestsPopup::OnClickerClick() {
    for (auto& chest : chests_) {
        if (chest) chest->HideReward();
    }
    ShowClicker(false);
}

void AdventureChestsPopup::OnSmallClick() {
    Buy(AdventureRewardSize::Small);
}
void AdventureChestsPopup::OnMediumClick() {
    Buy(AdventureRewardSize::Medium);
}
void AdventureChestsPopup::OnLargeClick() {
    Buy(AdventureRewardSize::Large);
}

void AdventureChestsPopup::SetMouseListening(bool value) {
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    using Handler = void (AdventureChestsPopup::*)();
    const Handler handlers[] = {&AdventureChestsPopup::OnSmallClick, &AdventureChestsPopup::OnMediumClick,
                                &AdventureChestsPopup::OnLargeClick};
    for (size_t i = 0; i < 3; ++i) {
        if (buttons_[i] && buttons_[i]->Button)
            system_popups::Listen(&buttons_[i]->Button->OnClickListeners, value, this, handlers[i]);
    }
    if (help_) system_popups::Listen(&help_->OnClickListeners, value, this, &AdventureChestsPopup::OnHelpClick);
    if (close_)
        system_popups::Listen(&close_->OnClickListeners, value, this, &AdventureChestsPopup::OnCloseButtonClick);
}

void AdventureChestsPopup::OnBlackScreenClick() {
    Done done = std::move(OnClose);
    OnClose = nullptr;
    Hide(std::move(done));
}

void AdventureChestsPopup::OnBackClick() {
    if (!clicker_ || !clicker_->GetNode()->ActiveSelf()) {
        OnBlackScreenClick();
        return;
    }
    // While a reward is being laid out the back key waits; once it is out, it clears it.
    if (!clicker_->Disabled()) OnClickerClick();
}

void AdventureChestsPopup::OnHelpClick() {
    Hide({this, &AdventureChestsPopup::OpenAgain});
}

void AdventureChestsPopup::OpenAgain() {
    Done on_close = std::move(OnClose);
    OnClose = nullptr;
    ChestsInfographicPopup::Open(engine::Callback<void()>::Free([on_close] { AdventureChestsPopup::Open(on_close); }));
}

void AdventureChestsPopup::Clear() {
    ShowClicker(false);
    if (update_tween_) {
        update_tween_->Kill();
        update_tween_ = nullptr;
    }
    Popup::Clear();
    for (auto& chest : chests_) {
        if (chest) chest->Clear();
    }
}

} // namespace peaks
