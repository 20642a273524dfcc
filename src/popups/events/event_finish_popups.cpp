/*
 * Shows the exchange of an event's leftover currency for coins and makes that exchange as soon as
 * the popup appears. Appear spends the currency and grants the coins but keeps them hidden from
 * the counters; the first tap plays the count, and the second starts Disappear, where the coins
 * fly and the hidden amount is released. Clear releases it if the closing never got that far.
 * CoinsReward and hidden_shown_ tie these steps together: an amount added to the hidden coins must
 * be removed exactly once. The two concrete popups differ only in their KindInfo record.
 */
#include "popups/events/event_finish_popups.h"

#include <algorithm>

#include "core/game.h"
#include "core/texts_manager.h"
#include "economy/coins_manager.h"
#include "economy/currencies_manager.h"
#include "economy/currency_type.h"
#include "economy/price.h"
#include "economy/reward.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/level/raccoon_anim.h"
#include "popups/level/reward_widgets.h"
#include "tween/kiv_tween.h"
#include "tween/tic.h"
#include "ui/effects/code_effects.h"
#include "ui/effects/loot_fly_effect.h"
#include "ui/panels/hud/counter_panels.h"
#include "ui/panels/panels_list.h"
#include "ui/placement.h"
#include "ui/popups/black_screen.h"

namespace peaks {

using level_popups::ComponentAt;

namespace {
constexpr const char* kCoinsPanelPrefab = "CoinsPanel_TopLeft";
constexpr float kBlackScreenEndDuration = 0.1f;
constexpr float kEndDelay = 0.1f;

// Any type but Keys comes out as FortuneTickets, so a finish popup for a third currency needs a
// case here; otherwise the price would be built for the wrong currency.
const char* CurrencyName(CurrencyType type) {
    return type == CurrencyType::Keys ? "Keys" : "FortuneTickets";
}
} // namespace

// Filled by position, and nearly all fields are strings, so two swapped entries would still
// compile. OpenKind creates the popup by the name given here, not by the class's PopupName
// constant, so the two must stay equal.
const EventFinishPopupKind AdventureChestsFinishPopup::KindInfo{
    "AdventureChestsFinishPopup",     "adventure_chests_popup_texts",
    "AdventureChestsFinishPanels",    CurrencyType::Keys,
    "ExchangeIcons/KeysCountText",    "AdventureChestsFinish_Title",
    "AdventureChestsFinish_Subtitle", "AdventureChestsFinish_TapToContinue",
    "AdventureChestsFinish"};

const EventFinishPopupKind FortuneWheelFinishPopup::KindInfo{
    "FortuneWheelFinishPopup",     "fortune_wheel_finish_popup_texts", "FortuneWheelFinishPanels",
    CurrencyType::FortuneTickets,  "ExchangeIcons/TicketsCountText",   "FortuneWheelFinish_Title",
    "FortuneWheelFinish_Subtitle", "FortuneWheelFinish_TapToContinue", "FortuneWheelFinish"};

// The counters that count the exchange on the first tap.
struct EventFinishPopup::Counters {
    TmpCounterEffect currency;
    TmpCounterEffect coins;
};

EventFinishPopup::EventFinishPopup(const EventFinishPopupKind& kind)
    : RaccoonAnim(std::make_unique<peaks::RaccoonAnim>(RaccoonAnimSetType::Happy)),
      Kind(kind),
      panels_(std::make_unique<PanelsList>(kind.PanelsName, false)),
      tap_to_continue_(std::make_unique<LevelWinPopupTapToContinue>()),
      counters_(std::make_unique<Counters>()) {
    // The list takes ownership of the panel; coins_panel_ only refers to it, to aim the coins and
    // to pulse it later.
    coins_panel_ = panels_->Add(std::make_unique<CoinsPanel>(kCoinsPanelPrefab, false, false));
    SoundAppear.clear();
    SoundDisappear.clear();
}

// Both tweens carry callbacks bound to this popup, so they must not outlive it.
EventFinishPopup::~EventFinishPopup() {
    if (tween_) tween_->Kill();
    if (end_tween_) end_tween_->Kill();
}

template <class T>
T* EventFinishPopup::OpenKind(Done on_hide) {
    // Text file and callback are set before LoadAndShow, because loading and showing already rely
    // on them.
    auto* popup = CreateToOpen<T>(T::KindInfo.PopupName);
    popup->SetTextFile(T::KindInfo.TextsFile);
    popup->OnHideCallback = std::move(on_hide);
    popup->LoadAndShow();
    return popup;
}

AdventureChestsFinishPopup::AdventureChestsFinishPopup() : EventFinishPopup(KindInfo) {}
AdventureChestsFinishPopup* AdventureChestsFinishPopup::Open(Done on_hide) {
    return OpenKind<AdventureChestsFinishPopup>(std::move(on_hide));
}

FortuneWheelFinishPopup::FortuneWheelFinishPopup() : EventFinishPopup(KindInfo) {}
FortuneWheelFinishPopup* FortuneWheelFinishPopup::Open(Done on_hide) {
    return OpenKind<FortuneWheelFinishPopup>(std::move(on_hide));
}

// The panels and the mascot are made in the constructor, so their ids can be collected here before
// any view exists.
std::vector<std::string> EventFinishPopup::GetIdsToLoad() const {
    std::vector<std::string> ids = Popup::GetIdsToLoad();
    for (const std::string& id : panels_->GetIdsToLoad()) ids.push_back(id);
    ids.push_back(LootFlyEffect::CoinPrefabName);
    for (const std::string& id : RaccoonAnim->GetIdsToLoad()) ids.push_back(id);
    return ids;
}

void EventFinishPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    level_popups::BindMascot(*RaccoonAnim, view);
    icons_group_ = ComponentAt<engine::CanvasGroup>(view, "ExchangeIcons");
    currency_count_text_ = ComponentAt<engine::Text>(view, Kind.CurrencyCountChild);
    coins_count_text_ = ComponentAt<engine::Text>(view, "ExchangeIcons/CoinsCountText");
    title_text_ = ComponentAt<engine::Text>(view, "TitleText");
    // Remembered because Disappear moves the title up; Appear puts it back here when the same
    // popup is shown again.
    if (auto* title = title_text_.Peek()) title_text_start_pos_ = PlaceOf(title->GetNode());
    subtitle_text_ = ComponentAt<engine::Text>(view, "SubtitleText");
    coins_start_pos_ = view->Find("CoinsStartPos");
    coins_container_ = view->Find("CoinsContainer");
    tap_to_continue_->Init(ComponentAt<engine::Text>(view, "TapToContinue"), Game::Texts().Get(Kind.TapText));
    counters_->currency.Init(currency_count_text_.Peek());
    counters_->coins.Init(coins_count_text_.Peek());
}

// Does not call Popup::Appear: the opening is animated here, and OnIconsShown reports its end by
// calling OnAppearComplete.
void EventFinishPopup::Appear() {
    if (engine::Node* view = GameObject()) view->SetLocalScale({1, 1, 1});
    RaccoonAnim->PlayAnim(RaccoonAnimType::Appear, {this, &EventFinishPopup::OnRaccoonAppeared});
    tap_to_continue_->Appear();
    tween_ = KivTween::Reset(tween_, {this, &EventFinishPopup::OnIconsShown});
    if (auto* title = title_text_.Peek()) {
        SetPlace(title->GetNode(), title_text_start_pos_);
        const std::string& text = Game::Texts().Get(Kind.TitleText);
        title->SetText(text);
        title->SetMaxVisibleCharacters(0);
        // Letters, not bytes: a Cyrillic title types at the pace of a Latin one.
        const float count = static_cast<float>(TypewriterEffect::CountLetters(text));
        // The duration grows with the letter count, and the floor of 0.01 keeps a title without
        // letters from giving a tween of zero length.
        tween_->FromTo({this, &EventFinishPopup::RevealTitle}, 0.0f, count,
                       std::max(0.01f, count / TypewriterEffect::LettersPerSecond));
    }
    if (auto* subtitle = subtitle_text_.Peek()) {
        subtitle->SetText(Game::Texts().Get(Kind.SubtitleText));
        // A pooled popup's last closing faded the subtitle out.
        engine::Color color = subtitle->GetColor();
        color.a = 1;
        subtitle->SetColor(color);
    }
    panels_->Open();

    CurrenciesManager& currencies = Game::Currencies();
    // Read before the spending below, which changes it; currency_count_ keeps the number so the
    // first tap can still count down from it.
    const int32_t count = currencies.GetCount(Kind.Currency);
    currency_count_ = count;
    counters_->currency.SetText(std::string(CountPrefix) + std::to_string(count));
    counters_->coins.SetText(std::string(CountPrefix) + "0");
    // A currency without settings is worth 0 coins. With a cost of 10 and 7 keys left, CoinsReward
    // becomes 70.
    const int32_t cost =
        currencies.Settings.Find(Kind.Currency) ? currencies.GetCurrencySettings(Kind.Currency).CostInCoins : 0;
    CoinsReward = cost * count;
    // The exchange is made now, whatever the player does next.
    if (auto price = Price::TryCreate(PriceJson{"Currency", count, CurrencyName(Kind.Currency)})) price->Spend();
    RewardJson coins{{RewardItemJson{"Coins", CoinsReward, {}, {}}}};
    if (auto reward = Reward::TryCreate(coins)) reward->TakeWithStatisticsTrack(Kind.StatSource);
    // The coins are already the player's; hiding the same amount keeps the counters at the old
    // total until ShowHiddenCoins or Clear removes it.
    Game::Coins().AddHidden(CoinsReward);

    if (auto* group = icons_group_.Peek()) {
        group->SetAlpha(0);
        tween_->AlphaTo(group, 1, IconsFadeDuration);
    } else {
        // Without the icons group the tween still has to last as long, since its end completes the
        // opening.
        tween_->Wait(IconsFadeDuration);
    }
}

// The cast drops the fraction, so at 3.9 three letters show; OnIconsShown lifts the limit at the
// end.
void EventFinishPopup::RevealTitle(float shown) {
    if (auto* title = title_text_.Peek()) title->SetMaxVisibleCharacters(static_cast<int>(shown));
}

void EventFinishPopup::OnRaccoonAppeared() {
    RaccoonAnim->PlayAnimLoop(RaccoonAnimType::Idle);
}

void EventFinishPopup::OnIconsShown() {
    if (auto* title = title_text_.Peek()) title->SetMaxVisibleCharacters(TypewriterEffect::AllCharacters);
    OnAppearComplete();
}

// The flag makes the first tap play the count and every later one close the popup. The exchange
// itself was made in Appear, so leaving early changes no amounts.
void EventFinishPopup::TryExit() {
    if (!PlayedConvertEffect) {
        PlayedConvertEffect = true;
        counters_->currency.SetCount(currency_count_);
        counters_->currency.ChangeCount(0, CountDuration);
        counters_->coins.SetCount(0);
        counters_->coins.ChangeCount(CoinsReward, CountDuration);
        return;
    }
    // Moved out and then cleared, so a further tap during the closing cannot hand the same
    // callback to Hide again.
    Done done = std::move(OnHideCallback);
    OnHideCallback = nullptr;
    Hide(std::move(done));
}

// Replaces the base closing instead of extending it; the popup is finished only when OnCoinsFlown
// leads to OnDisappearComplete. Resetting tween_ also drops what is left of the opening.
void EventFinishPopup::Disappear() {
    RaccoonAnim->PlayAnim(RaccoonAnimType::Disappear, nullptr);
    tap_to_continue_->Disappear();
    if (BlackScreen* shade = GetBlackScreen()) shade->Hide(DisappearAnimDuration);
    tween_ = KivTween::Reset(tween_, nullptr);
    if (auto* group = icons_group_.Peek()) tween_->AlphaTo(group, 0, IconsFadeDuration);
    if (auto* title = title_text_.Peek()) {
        engine::Node* node = title->GetNode();
        const glm::vec3 from = PlaceOf(node);
        MovePlace(tween_, node, {from.x, from.y}, {from.x, from.y + TitleRise}, TitleRiseDuration)
            ->SetEase(EaseType::BackIn);
    }
    if (auto* subtitle = subtitle_text_.Peek()) tween_->AlphaFromTo(subtitle, 1, 0, IconsFadeDuration);
    tween_->DoAfter({this, &EventFinishPopup::ShowHiddenCoins}, CoinsShowDelay);

    engine::Node* start_node = coins_start_pos_.Peek();
    const glm::vec3 start = start_node ? start_node->WorldPosition() : glm::vec3(0.0f);
    CoinsPanel* panel = coins_panel_.Peek();
    // Without a coins panel the target falls back to the start, so the effect still runs and its
    // end still closes the popup.
    const glm::vec3 target = panel ? panel->GetIconPosition() : start;
    if (loot_effect_) loot_effect_->Clear();
    loot_effect_ =
        std::make_unique<LootFlyEffect>(start, glm::vec3{target.x, target.y, start.z}, coins_container_.Peek());
    // The number of flying pictures is capped, not the reward: 70 coins fly as 10 pictures, 4
    // coins as 4.
    loot_effect_->Play(std::min(CoinsReward, MaxFlyingCoins), CoinsSpread, {this, &EventFinishPopup::OnCoinsFlown},
                       true);
}

// Setting hidden_shown_ tells Clear that the amount has been released, so it is not removed a
// second time.
void EventFinishPopup::ShowHiddenCoins() {
    Game::Coins().RemoveHidden(CoinsReward);
    hidden_shown_ = true;
    CoinsPanel* panel = coins_panel_.Peek();
    if (panel && panel->PanelTransform()) {
        pulse_ = std::make_unique<PulseEffect>(panel->PanelTransform()->GetNode());
        pulse_->Play();
    }
}

void EventFinishPopup::OnCoinsFlown() {
    panels_->Close();
    RaccoonAnim->StopAnim();
    tap_to_continue_->Stop();
    if (BlackScreen* shade = GetBlackScreen()) shade->Hide(kBlackScreenEndDuration);
    // A second tween, because tween_ may still be running towards ShowHiddenCoins when the flight
    // ends.
    end_tween_ = KivTween::Reset(end_tween_, nullptr);
    end_tween_->DoAfter({this, &EventFinishPopup::OnDisappearComplete}, kEndDelay);
}

void EventFinishPopup::OnDisappearComplete() {
    if (end_tween_) end_tween_->Kill();
    end_tween_ = nullptr;
    Popup::OnDisappearComplete();
}

// Readies the popup for another showing. The hidden coins must be released before CoinsReward is
// set to 0, since that field holds the amount to release.
void EventFinishPopup::Clear() {
    // Coins held back must reach the counters even when the closing was cut short.
    if (!hidden_shown_ && CoinsReward > 0) Game::Coins().RemoveHidden(CoinsReward);
    Popup::Clear();
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    CoinsReward = 0;
    if (loot_effect_) loot_effect_->Clear();
    loot_effect_.reset();
    PlayedConvertEffect = false;
    hidden_shown_ = false;
}

} // namespace peaks
