/*
 * Offers a refill of lives for a price while showing the count and the time to the next life.
 * Appear fills the view and subscribes to changes of lives; the first timer update during recovery
 * also subscribes to the server clock. The popup closes itself when lives stop recovering, or
 * after a purchase. Two flags record which subscriptions exist, and StopFollowing removes them
 * before the popup is reused or destroyed.
 */
#include "popups/shop/buy_lives_popup.h"

#include "content/statistics/statistics_manager.h"
#include "core/audio/sounds_manager.h"
#include "core/game.h"
#include "core/server_time.h"
#include "core/text_format.h"
#include "core/texts_manager.h"
#include "economy/buying_settings.h"
#include "economy/lives_manager.h"
#include "economy/price.h"
#include "economy/reward.h"
#include "engine/text/text.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/shop/shop_popup.h"
#include "popups/shop/system_popups_common.h"
#include "ui/buttons/kiv_button.h"
#include "ui/panels/hud/counter_panels.h"
#include "ui/panels/panels_list.h"

namespace peaks {

using level_popups::ComponentAt;
using level_popups::ComponentDeep;

BuyLivesPopup::BuyLivesPopup() : Panels(std::make_unique<PanelsList>(PanelsName, false)) {
    Panels->Add(std::make_unique<CoinsPanel>(CoinsPanelPrefab, true, true));
}

BuyLivesPopup::~BuyLivesPopup() {
    // The listener lists refer to this object, so they must let go of it before it is gone.
    StopFollowing();
}

BuyLivesPopup* BuyLivesPopup::Open(Done on_bought) {
    // The purchase callback is kept apart from the ordinary closing and is handed on only by a
    // successful buy.
    auto* popup = CreateToOpen<BuyLivesPopup>(PopupName);
    popup->on_bought_ = std::move(on_bought);
    popup->SetTextFile(TextsFile);
    popup->LoadAndShow();
    return popup;
}

// Minutes and seconds are padded to two digits: 125 gives 02:05. A negative time shows 00:00, and
// minutes do not roll over into hours, so 3600 gives 60:00.
std::string BuyLivesPopup::FormatTimer(int64_t secs_left) {
    if (secs_left < 0) secs_left = 0;
    return FormatPattern("{0:00}:{1:00}", {secs_left / 60, secs_left % 60});
}

void BuyLivesPopup::Load() {
    if (Game::Sounds().EnabledPreloading()) Game::Sounds().Preload(BuySound);
    Popup::Load();
}

std::vector<std::string> BuyLivesPopup::GetIdsToLoad() const {
    std::vector<std::string> ids = Popup::GetIdsToLoad();
    for (auto& id : Panels->GetIdsToLoad()) ids.push_back(id);
    return ids;
}

void BuyLivesPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    title_ = ComponentDeep<engine::Text>(view, "Title");
    timer_title_ = ComponentDeep<engine::Text>(view, "TimerTitle");
    timer_value_ = ComponentDeep<engine::Text>(view, "TimerValue");
    lives_count_ = ComponentDeep<engine::Text>(view, "LivesCount");
    btn_close_ = ComponentAt<KivButton>(view, "BtnClose");
    btn_buy_ = ComponentAt<KivButton>(view, "BtnBuy");
    // The price shows the coin's picture through its sprite tag.
    if (auto* b = btn_buy_.Peek()) level_popups::UseFontIcons(ComponentAt<engine::Text>(b->GetNode(), "Image/Text"));
}

void BuyLivesPopup::Appear() {
    // Points into the manager's settings, not at a copy. It is set here, so the buy handler checks
    // it for null.
    Buying = &Game::Lives().Settings.Buying;
    TextsManager& texts = Game::Texts();
    if (auto* t = title_.Peek()) t->SetText(texts.Get("BuyLivesPopup_Title"));
    if (auto* t = timer_title_.Peek()) t->SetText(texts.Get("BuyLivesPopup_TimerTitle"));
    if (auto* b = btn_buy_.Peek()) {
        const std::string price = Buying->Price ? Buying->Price->GetBtnText() : std::string();
        b->SetText(ReplaceAll(texts.Get("BuyLivesPopup_BtnBuy"), "[price]", price));
    }
    UpdateCountView();
    UpdateTimerView();
    Panels->OpenWithAutoHideByShop();
    // The flag prevents a second subscription if the popup appears again before StopFollowing has
    // run.
    if (!lives_listening_) {
        lives_listening_ = true;
        Game::Lives().OnChangeListeners.Add(this, &BuyLivesPopup::OnLivesChange);
    }
    Popup::Appear();
}

void BuyLivesPopup::UpdateCountView() {
    if (auto* t = lives_count_.Peek()) t->SetText(std::to_string(Game::Lives().Count()));
}

// Serves both as a direct refresh and as the clock's listener. The first call during recovery
// subscribes it; later calls only rewrite the label.
void BuyLivesPopup::UpdateTimerView() {
    LivesManager& lives = Game::Lives();
    // With full lives there is nothing to count down to, and the label keeps what it had.
    if (!lives.IsRecovering()) return;
    if (auto* t = timer_value_.Peek()) t->SetText(FormatTimer(lives.GetRecoverSecsLeft()));
    if (!UpdatingTimer) {
        UpdatingTimer = true;
        Game::ServerTime().OnChangeListeners.Add(this, &BuyLivesPopup::UpdateTimerView);
    }
}

void BuyLivesPopup::OnLivesChange() {
    // Still below full: a life gained changes the number and restarts the countdown, so both
    // labels are refreshed.
    if (Game::Lives().IsRecovering()) {
        UpdateCountView();
        UpdateTimerView();
        return;
    }
    // Full: a life that came back while the popup was still appearing closes it as well; the
    // framework frees the input it held for the appearing.
    StopFollowing();
    // on_bought_ is not passed, because lives that came back by themselves are not a purchase.
    Hide();
}

void BuyLivesPopup::SetMouseListening(bool value) {
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    using system_popups::Listen;
    if (auto* b = btn_buy_.Peek()) Listen(&b->OnClickListeners, value, this, &BuyLivesPopup::OnBtnBuyClick);
    if (auto* b = btn_close_.Peek()) Listen(&b->OnClickListeners, value, this, &BuyLivesPopup::OnBtnCloseClick);
}

void BuyLivesPopup::OnBtnBuyClick() {
    // Only an open offer sells: a second tap in the frame it starts closing buys nothing more.
    if (GetStage() != Stage::Open || !Buying || !Buying->Price) return;
    // The shop opens and the offer stays, still following lives and time.
    if (!Buying->Price->CanSpend()) {
        ShopPopup::Open();
        return;
    }
    LivesManager& lives = Game::Lives();
    // Must be taken before the reward raises the count: with a maximum of 5 and 2 lives left it
    // reports 3, while after a full refill it would be 0.
    const int32_t missing = lives.Settings.MaxCount - lives.Count();
    // Stop listening first: the refill fills the lives, and this click is what closes the popup.
    StopFollowing();
    Buying->Price->Spend();
    if (Buying->Reward) Buying->Reward->Take();
    Game::Sounds().Play(BuySound);
    Game::Statistics().TrackBuyLives(missing);
    // Moved out before hiding, so it is handed on once and Clear has nothing left to drop.
    Done then = std::move(on_bought_);
    on_bought_ = nullptr;
    Hide(std::move(then));
}

void BuyLivesPopup::StopFollowing() {
    // Both managers are reached through Game, so nothing is touched when it is not built, as may
    // happen when the destructor runs late.
    if (!Game::Built()) return;
    // Each flag is cleared with its subscription, so the buy handler, the lives listener, Clear
    // and the destructor can all call this in any order.
    if (lives_listening_) {
        lives_listening_ = false;
        Game::Lives().OnChangeListeners.Remove(this, &BuyLivesPopup::OnLivesChange);
    }
    if (UpdatingTimer) {
        UpdatingTimer = false;
        Game::ServerTime().OnChangeListeners.Remove(this, &BuyLivesPopup::UpdateTimerView);
    }
}

void BuyLivesPopup::Disappear() {
    Panels->Close();
    Popup::Disappear();
}

void BuyLivesPopup::Clear() {
    // Covers a plain close, where neither a purchase nor full lives has ended the subscriptions.
    StopFollowing();
    on_bought_ = nullptr;
    Popup::Clear();
}

} // namespace peaks
