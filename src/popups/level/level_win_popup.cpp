/*
 * Shows the win popup: the prize appears, the player taps, and the coins and gem fly to their
 * counters before the popup closes. The prize is already granted, so Appear hides its amounts from
 * the counters, and they are revealed when the gem lands, when nothing flies, or at the latest in
 * Clear. Closing is a chain of callbacks: OnTap hides the popup, Disappear starts the flights,
 * OnCoinsLanded leads to EndSteps, and OnTitleHidden reports the end to the base class.
 * LevelWinPopupRewardIcon animates the prize, while LevelWinPopup decides the order and looks
 * after the counters and challenges.
 */
#include "popups/level/level_win_popup.h"

#include <algorithm>

#include "core/audio/sounds_manager.h"
#include "core/game.h"
#include "core/texts_manager.h"
#include "economy/coins_manager.h"
#include "economy/count_manager.h"
#include "economy/currency_type.h"
#include "economy/gems_manager.h"
#include "economy/levels_manager.h"
#include "economy/reward.h"
#include "economy/reward_items.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "events/challenges_manager.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/level/raccoon_anim.h"
#include "popups/level/raccoon_bubble.h"
#include "popups/level/reward_widgets.h"
#include "tween/kiv_tween.h"
#include "tween/tic.h"
#include "ui/effects/code_effects.h"
#include "ui/effects/loot_fly_effect.h"
#include "ui/panels/hud/counter_panels.h"
#include "ui/panels/panels_list.h"
#include "ui/placement.h"
#include "ui/popups/black_screen.h"
#include "ui/ui_names.h"
#include "ui/ui_resources.h"

namespace peaks {

namespace {

// Gives null when the root, the path or the component is missing, so a template may lack a part;
// callers check before use.
template <class T>
T* ComponentAt(engine::Node* root, std::string_view path) {
    engine::Node* node = root ? root->Find(path) : nullptr;
    return node ? node->GetComponent<T>() : nullptr;
}

// The gem's flight.
constexpr float kGemTiltTo = -15.0f;
// The swing starts from the tilt's end, so the gem turns from -15 to 25 degrees as it sets off.
constexpr float kGemSwingTo = 25.0f;
constexpr float kGemLiftScale = 1.2f;

} // namespace

// ---- reward icon ----

LevelWinPopupRewardIcon::LevelWinPopupRewardIcon() : burst_(std::make_unique<VaultBurst>()) {}

LevelWinPopupRewardIcon::~LevelWinPopupRewardIcon() {
    // The tween's callbacks point at this icon, so it must not outlive it.
    if (tween_) tween_->Kill();
    tween_ = nullptr;
}

// Looks up the parts once and remembers their layout places, which Appear restores after the
// flights have moved them. Without a "Reward" node it stops here, and Appear then does nothing.
void LevelWinPopupRewardIcon::Init(engine::Node* popup_object) {
    engine::Node* reward = popup_object ? popup_object->Find("Reward") : nullptr;
    object_ = reward;
    if (!reward) return;
    if (engine::Node* glow = reward->Find("Glow")) glow_ = std::make_unique<RewardItemGlow>(glow);
    gem_icon_ = reward->Find("Currency/GemIcon");
    vault_icon_ = reward->Find("VaultIconGroup/VaultIcon");
    tmp_ = ComponentAt<engine::Text>(reward, "Currency/Text");
    currency_text_ = ComponentAt<engine::Text>(reward, "Currency/CurrencyText");
    gem_count_ = ComponentAt<engine::Text>(reward, "Currency/GemCount");
    canvas_group_ = reward->GetComponent<engine::CanvasGroup>();
    text_canvas_group_ = ComponentAt<engine::CanvasGroup>(reward, "Currency/Text");
    vault_canvas_group_ = ComponentAt<engine::CanvasGroup>(reward, "VaultIconGroup");
    currency_canvas_group_ = ComponentAt<engine::CanvasGroup>(reward, "Currency");
    currency_text_canvas_group_ = ComponentAt<engine::CanvasGroup>(reward, "Currency/CurrencyText");
    coins_container_ = reward->Find("CoinsContainer");
    coins_start_transform_ = reward->Find("CoinsStartTransform");
    coins_spawn_effect_ = reward->Find("CoinsSpawnEffect");
    level_popups::UseFontIcons(tmp_.Peek());
    level_popups::UseFontIcons(currency_text_.Peek());
    if (auto* text = tmp_.Peek()) tmp_position_ = text->GetNode()->LocalPosition();
    if (auto* container = coins_container_.Peek()) coins_container_start_position_ = container->LocalPosition();
    if (auto* gem = gem_icon_.Peek()) {
        gem_icon_start_pos_ = gem->WorldPosition();
        gem_icon_start_place_ = PlaceOf(gem);
        ui_res::ReplaceImages(gem);
    }
    if (auto* vault = vault_icon_.Peek()) {
        if (auto* image = vault->GetComponent<engine::Image>()) image->SetSprite(ui_res::FindSprite(VaultSprite));
    }
    // Comes last because it takes the glow and the parts found above as plain pointers.
    burst_->Bind(reward, vault_icon_.Peek(), canvas_group_.Peek(), vault_canvas_group_.Peek(),
                 currency_canvas_group_.Peek(), coins_spawn_effect_.Peek(), glow_.get());
}

// Zero or less gives an empty text, so no lone coin icon or "0" is shown.
std::string LevelWinPopupRewardIcon::FormatCoins(int32_t coins) {
    return coins > 0 ? std::string(FontIcon::CoinsLevelWinPopup) + std::to_string(coins) : std::string();
}

std::string LevelWinPopupRewardIcon::FormatCurrencies(const std::vector<CurrencyShown>& currencies) {
    std::string text;
    for (const CurrencyShown& item : currencies) {
        // A currency with no picture of its own (the season pass's points) is left out: its bare
        // count would read as part of the next one.
        const std::string icon = CurrencyHelper::GetFontIcon(static_cast<CurrencyType>(item.Type));
        // Counts of 3 and 0 for two currencies with icons give a single entry: a space, the first
        // icon and "3".
        if (item.Count == 0 || icon.empty()) continue;
        text += " " + icon + std::to_string(item.Count);
    }
    return text;
}

void LevelWinPopupRewardIcon::Appear(int32_t coins, int32_t gems, const std::vector<CurrencyShown>& currencies) {
    engine::Node* reward = object_.Peek();
    if (!reward) return;
    // Both amounts are needed: on the main road every win has its gem, so this means coins.
    const bool shown = coins > 0 && gems > 0;
    // A win with 40 coins and no gem hides the whole reward, though the texts below are still
    // filled in.
    reward->SetActive(shown);
    if (auto* gem = gem_icon_.Peek()) {
        // Its place in the layout, so that the start holds whatever the screen's size.
        SetPlace(gem, gem_icon_start_place_);
        // The last flight left the gem turned and scaled to zero; without this reset it would stay
        // invisible on the next showing.
        gem->SetLocalScale({1, 1, 1});
        gem->SetLocalEuler({0, 0, 0});
        gem->SetActive(true);
    }
    if (auto* text = tmp_.Peek()) text->GetNode()->SetLocalPosition(tmp_position_);
    if (glow_) glow_->ResetScale();
    // Kept for SpawnAndFlyCoinsToPanel, which runs later and is not told the amount.
    CoinsCount = coins;
    if (auto* text = tmp_.Peek()) text->SetText(FormatCoins(coins));
    if (auto* text = currency_text_.Peek()) text->SetText(FormatCurrencies(currencies));
    // The gem says how many it is, beside it, as the coins do under it.
    if (auto* text = gem_count_.Peek()) {
        text->SetText(gems > 0 ? "x" + std::to_string(gems) : std::string());
        text->SetAlpha(1);
    }
    StartRotation();
    burst_->Hide();
    if (auto* g = currency_text_canvas_group_.Peek()) g->SetAlpha(1);
    if (!shown) {
        // A tween left from an earlier showing would go on animating a hidden reward.
        if (tween_) tween_->Kill();
        tween_ = nullptr;
        return;
    }
    tween_ = KivTween::Reset(tween_, {this, &LevelWinPopupRewardIcon::OnTweenEnd});
    burst_->Play(tween_, this);
}

void LevelWinPopupRewardIcon::OnTweenEnd() {
    // Nulling the pointer lets FlyGemToPanel tell a finished burst, which needs a new tween, from
    // one still running, which it adds to.
    if (tween_) tween_->Kill();
    tween_ = nullptr;
}

// The gem first tilts and grows in place for PrepareToFlyDuration, then flies for GemFlyDuration
// while it swings and shrinks back. The steps share one tween and are put in order by their
// delays.
void LevelWinPopupRewardIcon::FlyGemToPanel(const glm::vec3& panel_position, Done on_complete) {
    engine::Node* gem = gem_icon_.Peek();
    if (!tween_) tween_ = KivTween::Create();
    if (!gem) {
        // With no gem to move, the callback still comes after the same time, so the amounts held
        // back are revealed as usual.
        tween_->DoAfter(std::move(on_complete), PrepareToFlyDuration + GemFlyDuration);
        return;
    }
    if (auto* g = currency_text_canvas_group_.Peek()) tween_->AlphaTo(g, 0, PrepareToFlyDuration);
    // The gem's count stays behind as the gem leaves, so it goes with the currencies.
    if (auto* text = gem_count_.Peek()) tween_->AlphaTo(text, 0, PrepareToFlyDuration);
    tween_->RotateFromTo(gem, 0.0f, kGemTiltTo, PrepareToFlyDuration)->SetEase(EaseType::SineOut);
    tween_->ScaleFromTo(gem, 1.0f, kGemLiftScale, PrepareToFlyDuration)->SetEase(EaseType::BackOut);
    tween_->RotateFromTo(gem, kGemTiltTo, kGemSwingTo, PrepareToFlyDuration)
        ->SetDelay(PrepareToFlyDuration)
        ->SetEase(EaseType::SineIn);
    const glm::vec3 start = gem->WorldPosition();
    // The control point of a quadratic curve: level with the start, directly above or below the
    // panel. The gem therefore leaves sideways and arrives vertically.
    const glm::vec3 mid{panel_position.x, start.y, start.z};
    const glm::vec3 end{panel_position.x, panel_position.y, start.z};
    // The gem is laid out inside its group, so it is placed through its anchored position.
    tween_
        ->DoProgress({this,
                      [this, start, mid, end](float t) {
                          // The weights u², 2ut and t² add up to 1. From (0, 0) to a panel at
                          // (100, 200), t = 0.5 gives x = 0.5 * 100 + 0.25 * 100 = 75 and y = 0.25
                          // * 200 = 50.
                          const float u = 1.0f - t;
                          if (engine::Node* icon = gem_icon_.Peek())
                              SetWorldPlace(icon, u * u * start + 2.0f * u * t * mid + t * t * end);
                      }},
                     GemFlyDuration)
        ->SetDelay(PrepareToFlyDuration)
        ->SetEase(EaseType::SineIn);
    tween_->ScaleFromTo(gem, kGemLiftScale, 1.0f, GemFlyDuration)
        ->SetDelay(PrepareToFlyDuration)
        ->SetEase(EaseType::SineIn);
    tween_->DoAfter({this,
                     [this, done = std::move(on_complete)]() mutable {
                         // Scaled to nothing on arrival, so the gem does not stay lying on the
                         // panel's own icon.
                         if (auto* g = gem_icon_.Peek()) g->SetLocalScale({0, 0, 1});
                         if (done) done();
                     }},
                    PrepareToFlyDuration + GemFlyDuration);
}

void LevelWinPopupRewardIcon::SpawnAndFlyCoinsToPanel(const glm::vec3& panel_position, Done on_complete) {
    // The amount under the pile goes as the coins take off, or it would be shown twice.
    if (auto* text = tmp_.Peek()) text->SetText({});
    engine::Node* start_node = coins_start_transform_.Peek();
    const glm::vec3 start = start_node ? start_node->WorldPosition() : glm::vec3(0.0f);
    // Keeps the start's depth, so the coins move across the screen plane without shifting in z.
    const glm::vec3 end{panel_position.x, panel_position.y, start.z};
    if (loot_effect_) loot_effect_->Clear();
    loot_effect_ = std::make_unique<LootFlyEffect>(start, end, coins_container_.Peek());
    loot_effect_->Play(CoinsCount, CoinsSpread, std::move(on_complete), true);
}

void LevelWinPopupRewardIcon::Disappear(float duration) {
    // This tween may also carry the gem's flight, so whatever is left of that ends when the fade
    // begins.
    if (tween_) tween_->Kill();
    tween_ = KivTween::Create();
    tween_->Reset({this, &LevelWinPopupRewardIcon::OnDisappearEnd});
    if (auto* g = canvas_group_.Peek()) {
        tween_->AlphaTo(g, 0, duration)->SetEase(EaseType::QuadOut);
    } else {
        // Without a group to fade, the wait keeps the timing, and OnDisappearEnd still follows
        // after the same duration.
        tween_->Wait(duration);
    }
}

void LevelWinPopupRewardIcon::OnDisappearEnd() {
    DisappearFast();
}

void LevelWinPopupRewardIcon::DisappearFast() {
    burst_->PutAway(tween_, loot_effect_);
}

void LevelWinPopupRewardIcon::StartRotation() {
    if (glow_) glow_->StartRotation();
}

void LevelWinPopupRewardIcon::StopRotation() {
    if (glow_) glow_->StopRotation();
}

// ---- popup ----

LevelWinPopup::LevelWinPopup()
    : RaccoonAnim(std::make_unique<peaks::RaccoonAnim>(RaccoonAnimSetType::Happy)),
      RewardIcon(std::make_unique<LevelWinPopupRewardIcon>()),
      Panels(std::make_unique<PanelsList>(PanelsName, false)),
      typewriter_(std::make_unique<TypewriterEffect>()) {
    // The list takes ownership of both panels; the members keep what Add returns, so that
    // Disappear can ask them for their icon positions.
    CoinsPanel = Panels->Add(std::make_unique<peaks::CoinsPanel>(CoinsPanelPrefab, false, true));
    GemsPanel = Panels->Add(std::make_unique<peaks::GemsPanel>(GemsPanelPrefab, false, true));
    TapToContinue = std::make_unique<LevelWinPopupTapToContinue>();
    SoundAppear.clear();
}

LevelWinPopup::~LevelWinPopup() {
    // Both tweens call back into this popup, so they are stopped before its members go.
    StopChallengesTimer();
    if (tween_) tween_->Kill();
    tween_ = nullptr;
}

LevelWinPopup* LevelWinPopup::Open(std::shared_ptr<peaks::Reward> reward, Action callback,
                                   peaks::LevelsManager* levels_manager) {
    auto* popup = CreateToOpen<LevelWinPopup>(PopupName);
    popup->SetTextFile(TextsFile);
    popup->callback_ = std::move(callback);
    popup->Reward = std::move(reward);
    popup->LevelsManager = levels_manager ? levels_manager : &Game::Levels();
    // OnTap leaves this true and Clear does not reset it, so a popup opened again would ignore
    // taps without this line.
    popup->closing_ = false;
    // Comes after the fields are set, since Appear reads Reward and LevelsManager.
    popup->LoadAndShow();
    return popup;
}

RaccoonBubble* LevelWinPopup::Bubble() const {
    return bubble_.Peek();
}

std::vector<std::string> LevelWinPopup::GetIdsToLoad() const {
    std::vector<std::string> ids = Popup::GetIdsToLoad();
    for (auto& id : Panels->GetIdsToLoad()) ids.push_back(id);
    ids.push_back(LootFlyEffect::CoinPrefabName);
    ChallengesManager& challenges = Game::Challenges();
    // Collecting ids has a side effect: the challenge panels are chosen here, because their ids
    // can be listed just after that. Appear opens the same panels later.
    challenges.Panels.Refill(ChallengePanelMode::Win);
    for (auto& id : challenges.Panels.GetIdsToLoad()) ids.push_back(id);
    for (auto& id : challenges.GetRewardEffectsIdsToLoad()) ids.push_back(id);
    for (auto& id : RaccoonAnim->GetIdsToLoad()) ids.push_back(id);
    ids.push_back(LevelWinPopupRewardIcon::VaultSprite);
    ids.push_back(Sound);
    return ids;
}

void LevelWinPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    title_ = ComponentAt<engine::Text>(view, "Title");
    level_popups::BindMascot(*RaccoonAnim, view);
    TapToContinue->Init(ComponentAt<engine::Text>(view, "TapToContinue"), Game::Texts().Get(TapToContinueText));
    RewardIcon->Init(view);
    bubble_ = ComponentAt<RaccoonBubble>(view, "RaccoonBubble");
}

void LevelWinPopup::Appear() {
    engine::Node* view = GameObject();
    view->SetLocalScale({1, 1, 1});
    if (auto* title = title_.Peek()) title->GetNode()->SetLocalScale({1, 1, 1});
    typewriter_->Play(title_.Peek(), Game::Texts().Get(TitleText));
    if (auto* bubble = Bubble()) {
        bubble->ResetAlpha();
        bubble->ShowWinBubble();
    }
    RaccoonAnim->PlayAnim(RaccoonAnimType::Appear, {this, &LevelWinPopup::StartIdle});
    TapToContinue->Appear();

    // Start from zero, so a showing without a reward has nothing to reveal.
    hidden_coins_ = 0;
    hidden_gems_ = 0;
    if (Reward) {
        auto* coins_item = Reward->FindFirst<RewardCoins>();
        auto* gems_item = Reward->FindFirst<RewardGems>();
        const int32_t coins = coins_item ? coins_item->Count : 0;
        const int32_t gems = gems_item ? gems_item->Count : 0;
        std::vector<LevelWinPopupRewardIcon::CurrencyShown> currencies;
        for (auto* item : Reward->Find<RewardCurrency>())
            currencies.push_back({static_cast<int32_t>(item->CurrencyType), item->Count});
        // Already granted; kept off the counters until they land.
        Game::Coins().AddHidden(coins);
        Game::Gems().AddHidden(gems);
        // Remembered so that RevealHidden knows whether anything is still held back.
        hidden_coins_ = coins;
        hidden_gems_ = gems;
        RewardIcon->Appear(coins, gems, currencies);
        Panels->Open();
        // Off the main road no gem flies in Disappear, so its counter is not needed.
        if (!LevelsManager->IsMainRoad() && GemsPanel) GemsPanel->Hide(0);
        ChallengesManager& challenges = Game::Challenges();
        challenges.Panels.Open();
        challenges.TryReplaceGiftsAtPanel();
        challenges.TryTakeRewards();
    } else {
        // Zero amounts make the icon hide itself, and the entry with count 0 is skipped by
        // FormatCurrencies, which leaves the text empty.
        RewardIcon->Appear(0, 0, {{static_cast<int32_t>(CurrencyType::None), 0}});
    }
    Game::Sounds().Play(Sound);
    tween_ = KivTween::Reset(tween_, {this, &LevelWinPopup::OnAppearComplete});
    // The tween does nothing but wait; its end calls OnAppearComplete, so AppearDuration sets how
    // long this stage lasts.
    tween_->Wait(AppearDuration);
}

void LevelWinPopup::StartIdle() {
    RaccoonAnim->PlayAnimLoop(RaccoonAnimType::Idle);
}

void LevelWinPopup::OnAppearComplete() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    if (Game::Challenges().Panels.Count() > 0) {
        const float delay =
            Game::Sounds().Enabled() ? ChallengesEffectsDelayWithSounds : ChallengesEffectsDelayNoSounds;
        // A non-null timer means that the panels' growth is still pending; Disappear relies on
        // this.
        challenges_timer_ = KivTween::Reset(challenges_timer_, nullptr);
        challenges_timer_->DoAfter({this, &LevelWinPopup::PlayChallengesGrowth}, delay);
    }
    Popup::OnAppearComplete();
}

void LevelWinPopup::PlayChallengesGrowth() {
    // Clears the pending mark first, so the growth is not started a second time by Disappear.
    StopChallengesTimer();
    Game::Challenges().Panels.PlayGrowingEffect(ChallengesEffectsDuration);
}

void LevelWinPopup::StopChallengesTimer() {
    if (challenges_timer_) challenges_timer_->Kill();
    challenges_timer_ = nullptr;
}

void LevelWinPopup::OnTap() {
    // The flag stops a second tap from hiding the popup twice, and the stage check ignores taps
    // made while it is still appearing.
    if (closing_ || GetStage() != Stage::Open) return;
    closing_ = true;
    ChallengesManager& challenges = Game::Challenges();
    if (challenges.RewardEffectFilled()) {
        // With challenge rewards to show, the caller's callback is handed to the challenges and
        // the effects start once the popup is hidden. Otherwise the callback runs straight after
        // hiding.
        challenges.SetEffectsCallback(std::move(callback_));
        callback_ = nullptr;
        Hide([] { Game::Challenges().PlayRewardsEffects(); });
    } else {
        // Moved to a local and passed on to Hide, because Clear empties the member.
        Action callback = std::move(callback_);
        callback_ = nullptr;
        Hide(std::move(callback));
    }
}

void LevelWinPopup::Disappear() {
    // A growth still waiting plays now.
    if (challenges_timer_) PlayChallengesGrowth();
    // Ends a title still being typed, so that typing does not run on while EndSteps shrinks it.
    typewriter_->Finish();
    tween_ = KivTween::Reset(tween_, nullptr);
    if (auto* bubble = Bubble(); bubble && bubble->GetCanvasGroup())
        tween_->AlphaTo(bubble->GetCanvasGroup(), 0, BubbleFadeDuration);
    RaccoonAnim->PlayAnim(RaccoonAnimType::Disappear, nullptr);
    TapToContinue->Disappear();

    if (!LevelsManager->IsMainRoad() || !Reward) {
        // Nothing flies here, but what was held back must still reach the counters.
        RevealHidden();
        EndSteps();
        return;
    }
    Game::Sounds().Play(RewardSound);
    // Made anew for each closing and left null when the panel is missing; OnGemLanded checks
    // before playing them.
    coins_pulse_ = CoinsPanel && CoinsPanel->PanelTransform()
                       ? std::make_unique<PulseEffect>(CoinsPanel->PanelTransform()->GetNode())
                       : nullptr;
    gems_pulse_ = GemsPanel && GemsPanel->PanelTransform()
                      ? std::make_unique<PulseEffect>(GemsPanel->PanelTransform()->GetNode())
                      : nullptr;
    // Both flights start together. The coins' landing carries the closing on; the gem's landing
    // just updates the counters.
    RewardIcon->FlyGemToPanel(GemsPanel ? GemsPanel->GetIconPosition() : glm::vec3(0.0f),
                              {this, &LevelWinPopup::OnGemLanded});
    RewardIcon->SpawnAndFlyCoinsToPanel(CoinsPanel ? CoinsPanel->GetIconPosition() : glm::vec3(0.0f),
                                        {this, &LevelWinPopup::OnCoinsLanded});
}

void LevelWinPopup::OnGemLanded() {
    if (gems_pulse_) gems_pulse_->Play();
    Game::Gems().RemoveHidden();
    // Zeroed so that RevealHidden, which Clear calls later, finds nothing left to do.
    hidden_gems_ = 0;
    if (coins_pulse_) coins_pulse_->Play();
    // The coins' counter is released here too, on the gem's landing and not on the coins' own.
    Game::Coins().RemoveHidden();
    hidden_coins_ = 0;
}

// Can be called repeatedly: with 1 gem and 40 coins held back, the first call releases both and
// zeroes the fields, so the next one does nothing.
void LevelWinPopup::RevealHidden() {
    if (hidden_gems_ > 0) Game::Gems().RemoveHidden();
    if (hidden_coins_ > 0) Game::Coins().RemoveHidden();
    hidden_gems_ = 0;
    hidden_coins_ = 0;
}

void LevelWinPopup::OnCoinsLanded() {
    RewardIcon->Disappear(RewardFadeDuration);
    EndSteps();
}

void LevelWinPopup::EndSteps() {
    // Reached from both ways of closing, after the coins land or at once when nothing flies.
    Panels->Close();
    RaccoonAnim->StopAnim();
    TapToContinue->Stop();
    ChallengesManager& challenges = Game::Challenges();
    if (challenges.RewardEffectFilled()) {
        // The dimming stays for the effects that follow.
        challenges.SetRewardEffectBlackScreen(GetBlackScreen());
        // The popup lets go of the shade after handing it over, so its own closing no longer acts
        // on it.
        SetBlackScreen(nullptr);
    } else {
        challenges.Panels.Close();
        if (auto* shade = GetBlackScreen()) shade->Hide(BlackScreenHideDuration);
    }
    tween_ = KivTween::Reset(tween_, {this, &LevelWinPopup::OnTitleHidden});
    if (auto* title = title_.Peek()) tween_->ScaleTo(title->GetNode(), 0.0f, TitleHideDuration);
    // Waits for the longer of the two: an EndWait of 0.2 with a title hide of 0.3 gives 0.3, so
    // the title finishes shrinking. It also gives the tween a length when there is no title.
    tween_->Wait(std::max(EndWait, TitleHideDuration));
}

void LevelWinPopup::OnTitleHidden() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    // When nothing flew, the icon has had no fade, so this is where it is put away. The base class
    // is told last, once the popup's own parts are done.
    RewardIcon->DisappearFast();
    Popup::OnDisappearComplete();
}

void LevelWinPopup::Clear() {
    StopChallengesTimer();
    // The tween is stopped before the rest is released, so no closing step can run on a cleared
    // popup.
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    typewriter_->Finish();
    // Whatever is still held back goes to the counters: a popup cut short must not leave them low.
    RevealHidden();
    Popup::Clear();
    callback_ = nullptr;
    Reward.reset();
    coins_pulse_.reset();
    gems_pulse_.reset();
}

} // namespace peaks
