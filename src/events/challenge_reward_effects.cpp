#include "events/challenge_reward_effects.h"

#include <stdexcept>

#include "content/statistics/statistics_manager.h"
#include "core/game.h"
#include "economy/reward.h"
#include "engine/scene/node.h"
#include "events/challenge.h"
#include "events/challenge_panel.h"
#include "events/challenge_settings.h"
#include "events/challenges_manager.h"
#include "popups/level/daily_bonus_reward_popup.h"
#include "popups/shop/daily_bonus_gift.h"
#include "ui/interfaces_manager.h"
#include "ui/popups/black_screen.h"
#include "ui/popups/popup.h"

namespace peaks {

namespace {

constexpr float kBlackScreenHideDuration = 0.1f;

// The reward popup of the gift and popup effects: the reward was granted when the win popup
// showed, so the popup only shows it and flies it.
RewardDailyBonusPopup* PrepareRewardPopup(const std::shared_ptr<Reward>& reward) {
    RewardDailyBonusPopup* popup = RewardDailyBonusPopup::Create(reward.get());
    popup->RewardTaken = true;
    return popup;
}

} // namespace

ChallengeRewardEffect::~ChallengeRewardEffect() = default;

ChallengeRewardEffectType ChallengeRewardEffect::Type() const {
    const peaks::Challenge* challenge = Challenge.Peek();
    return challenge ? challenge->EffectType : ChallengeRewardEffectType::Bubble;
}

void ChallengeRewardEffect::SetBlackScreen(peaks::BlackScreen* black_screen) {
    BlackScreen = black_screen;
}

void ChallengeRewardEffect::Fill(peaks::Challenge& challenge, std::shared_ptr<peaks::Reward>, bool) {
    Challenge = &challenge;
}

void ChallengeRewardEffect::Accept() {
    const peaks::Challenge* challenge = Challenge.Peek();
    if (challenge && Reward)
        Game::Statistics().TrackRewardBeforeTake(ChallengeTypeName(challenge->Type), *Reward, nullptr);
}

void ChallengeRewardEffect::Complete() {
    if (peaks::Challenge* challenge = Challenge.Peek()) challenge->CurrentReward = nullptr;
    Done callback = std::move(Callback);
    Clear();
    if (callback) callback();
}

void ChallengeRewardEffect::TryTakeReward() {
    peaks::Challenge* challenge = Challenge.Peek();
    if (challenge && challenge->CurrentReward) challenge->TakeCurrentReward();
}

void ChallengeRewardEffect::Clear() {
    Challenge = nullptr;
    Callback = nullptr;
}

void ChallengeRewardBubbleEffect::Start(Done callback) {
    Callback = std::move(callback);
    Complete();
}

ChallengeRewardGiftEffect::ChallengeRewardGiftEffect() = default;
// A box that is still falling goes with its owner.
ChallengeRewardGiftEffect::~ChallengeRewardGiftEffect() = default;

void ChallengeRewardGiftEffect::Fill(peaks::Challenge& challenge, std::shared_ptr<peaks::Reward> reward, bool win) {
    ChallengeRewardEffect::Fill(challenge, reward, win);
    shown_ = std::move(reward);
    RewardPopup = PrepareRewardPopup(shown_);
    GiftName = win ? DailyBonusGift::NameBig : DailyBonusGift::NameSmall;
}

std::vector<std::string> ChallengeRewardGiftEffect::GetIdsToLoad() const {
    std::vector<std::string> ids;
    if (const RewardDailyBonusPopup* popup = RewardPopup.Peek()) ids = popup->GetIdsToLoad();
    ids.push_back(DailyBonusGift::GetPrefabName(GiftName));
    return ids;
}

void ChallengeRewardGiftEffect::ReplaceGiftAtPanel() {
    const peaks::Challenge* challenge = Challenge.Peek();
    if (!challenge) return;
    ChallengePanel* panel = Game::Challenges().Panels.FindPanel(challenge->Id);
    ChallengePanelGift* gift = panel ? panel->FindGiftToOpen() : nullptr;
    engine::Node* icon = gift ? gift->IconTransform() : nullptr;
    if (!icon || !icon->Parent()) return;
    Gift = std::make_unique<DailyBonusGift>();
    Gift->CreateGameObject(GiftName, icon);
    Gift->SetParent(icon->Parent()->Parent());
    Gift->PlayShudderAllTime();
    gift->DrawAsUi(false);
}

void ChallengeRewardGiftEffect::Start(Done callback) {
    Callback = std::move(callback);
    RewardDailyBonusPopup* popup = RewardPopup.Peek();
    if (popup) popup->SetBlackScreen(BlackScreen.Peek());
    // Without a box on a panel (a challenge without gifts) the reward shows at once.
    if (!Gift || !Gift->Transform()) {
        Gift.reset();
        OpenRewardPopup(false);
        return;
    }
    Gift->SetParent(Game::Interfaces().CanvasNode());
    Gift->OnPeakListeners.Add(this, &ChallengeRewardGiftEffect::OnGiftPeak);
    Gift->FlyOpenAndKill(BlackScreen.Peek(), true);
}

void ChallengeRewardGiftEffect::OnGiftPeak() {
    // The box falls and destroys its view by itself.
    if (Gift) Gift->OnPeakListeners.Remove(this, &ChallengeRewardGiftEffect::OnGiftPeak);
    OpenRewardPopup(false);
}

void ChallengeRewardGiftEffect::OpenRewardPopup(bool reverse_scaling) {
    RewardDailyBonusPopup* popup = RewardPopup.Peek();
    if (!popup) {
        Complete();
        return;
    }
    popup->OnAcceptListeners.Add(this, &ChallengeRewardGiftEffect::Accept);
    popup->OnCompleteListeners.Add(this, &ChallengeRewardGiftEffect::Complete);
    popup->SetUseReverseScaling(reverse_scaling);
    popup->Open();
}

void ChallengeRewardGiftEffect::Accept() {
    if (RewardDailyBonusPopup* popup = RewardPopup.Peek())
        popup->OnAcceptListeners.Remove(this, &ChallengeRewardGiftEffect::Accept);
    Reward = shown_;
    ChallengeRewardEffect::Accept();
}

void ChallengeRewardGiftEffect::Complete() {
    if (RewardDailyBonusPopup* popup = RewardPopup.Peek())
        popup->OnCompleteListeners.Remove(this, &ChallengeRewardGiftEffect::Complete);
    RewardPopup = nullptr;
    ChallengeRewardEffect::Complete();
}

void ChallengeRewardPopupEffect::Fill(peaks::Challenge& challenge, std::shared_ptr<peaks::Reward> reward, bool win) {
    ChallengeRewardEffect::Fill(challenge, reward, win);
    shown_ = std::move(reward);
    RewardPopup = PrepareRewardPopup(shown_);
    PreRewardPopup = challenge.GetPreRewardPopup();
}

std::vector<std::string> ChallengeRewardPopupEffect::GetIdsToLoad() const {
    if (const RewardDailyBonusPopup* popup = RewardPopup.Peek()) return popup->GetIdsToLoad();
    return {};
}

void ChallengeRewardPopupEffect::Start(Done callback) {
    Callback = std::move(callback);
    peaks::Challenge* challenge = Challenge.Peek();
    Popup* pre = PreRewardPopup.Peek();
    if (!challenge || !pre) {
        OpenRewardPopup();
        return;
    }
    pre->SetBlackScreen(BlackScreen.Peek());
    challenge->OpenPreRewardPopup({this, &ChallengeRewardPopupEffect::OnPreRewardPopupClosed});
}

// The pre-reward popup fades the dimming out as it goes; the reward popup is accepted by a tap on
// that dimming, so it comes back first.
void ChallengeRewardPopupEffect::OnPreRewardPopupClosed() {
    if (peaks::BlackScreen* black = BlackScreen.Peek())
        black->Show(PopupsSettings::BlackScreenDuration, PopupsSettings::BlackScreenAlpha);
    OpenRewardPopup();
}

void ChallengeRewardPopupEffect::OpenRewardPopup() {
    RewardDailyBonusPopup* popup = RewardPopup.Peek();
    if (!popup) {
        Complete();
        return;
    }
    popup->SetBlackScreen(BlackScreen.Peek());
    popup->OnAcceptListeners.Add(this, &ChallengeRewardPopupEffect::Accept);
    popup->OnCompleteListeners.Add(this, &ChallengeRewardPopupEffect::Complete);
    popup->SetUseReverseScaling(true);
    popup->Open();
}

void ChallengeRewardPopupEffect::Accept() {
    if (RewardDailyBonusPopup* popup = RewardPopup.Peek())
        popup->OnAcceptListeners.Remove(this, &ChallengeRewardPopupEffect::Accept);
    Reward = shown_;
    ChallengeRewardEffect::Accept();
}

void ChallengeRewardPopupEffect::Complete() {
    if (RewardDailyBonusPopup* popup = RewardPopup.Peek())
        popup->OnCompleteListeners.Remove(this, &ChallengeRewardPopupEffect::Complete);
    RewardPopup = nullptr;
    ChallengeRewardEffect::Complete();
}

std::unique_ptr<ChallengeRewardEffect> ChallengeRewardEffectsFactory::Create(ChallengeRewardEffectType type) {
    switch (type) {
        case ChallengeRewardEffectType::Bubble: return std::make_unique<ChallengeRewardBubbleEffect>();
        case ChallengeRewardEffectType::Gift: return std::make_unique<ChallengeRewardGiftEffect>();
        case ChallengeRewardEffectType::Popup: return std::make_unique<ChallengeRewardPopupEffect>();
    }
    throw std::invalid_argument("Unknown Reward Effect Type");
}

ChallengeRewardEffectManager::ChallengeRewardEffectManager() = default;
ChallengeRewardEffectManager::~ChallengeRewardEffectManager() = default;

void ChallengeRewardEffectManager::SetBlackScreen(peaks::BlackScreen* black_screen) {
    BlackScreen = black_screen;
}

void ChallengeRewardEffectManager::Add(std::unique_ptr<ChallengeRewardEffect> effect) {
    Effects.push_back(std::move(effect));
}

std::vector<std::string> ChallengeRewardEffectManager::GetIdsToLoad() const {
    std::vector<std::string> ids;
    for (const auto& effect : Effects)
        for (auto& id : effect->GetIdsToLoad()) ids.push_back(std::move(id));
    return ids;
}

void ChallengeRewardEffectManager::TryReplaceGiftAtPanel() {
    for (const auto& effect : Effects)
        if (effect->Type() == ChallengeRewardEffectType::Gift) effect->ReplaceGiftAtPanel();
}

void ChallengeRewardEffectManager::TryTakeRewards() {
    for (const auto& effect : Effects) effect->TryTakeReward();
}

// The reward popup of the effect before let go of the lent screen: it faded it out and handed it
// back to its pool, or is about to. The next effect plays over a dark screen the queue still owns.
void ChallengeRewardEffectManager::DarkenForNextEffect() {
    peaks::BlackScreen* black = BlackScreen.Peek();
    if (!black || black->Idle()) {
        black = peaks::BlackScreen::Create();
        BlackScreen = black;
    }
    // Showing again also drops a fade-out still pending, with the return to the pool behind it.
    black->Show(PopupsSettings::BlackScreenDuration, PopupsSettings::BlackScreenAlpha);
}

void ChallengeRewardEffectManager::Play() {
    // The finished effect is dropped only here, outside its own callback's call.
    retired_ = std::move(playing_);
    if (!Effects.empty()) {
        // A bubble showed nothing and left the screen as it was.
        if (retired_ && !dynamic_cast<const ChallengeRewardBubbleEffect*>(retired_.get())) DarkenForNextEffect();
        playing_ = std::move(Effects.front());
        Effects.pop_front();
        playing_->SetBlackScreen(BlackScreen.Peek());
        playing_->Start({this, &ChallengeRewardEffectManager::Play});
        return;
    }
    // The win popup's screen, lent to the effects, goes back to its pool once it has faded, unless
    // a reward popup has returned it already; hidden and kept, every rewarded win would lose one.
    if (peaks::BlackScreen* black = BlackScreen.Peek(); black && !black->Idle())
        black->Hide(kBlackScreenHideDuration, {black, &peaks::BlackScreen::Kill});
    BlackScreen = nullptr;
    if (Callback) {
        engine::Callback<void()> callback = Callback;
        callback();
    }
}

} // namespace peaks
