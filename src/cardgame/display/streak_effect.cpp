#include "cardgame/display/streak_effect.h"

#include <memory>

#include "cardgame/display/field_view.h"
#include "cardgame/display/streaks_counter_view.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_streaks.h"
#include "cardgame/logic/streak_settings.h"

namespace peaks {

namespace {
constexpr int kSoundCount = 5;

// The counter's lamps follow the run that pays now: the level's length with its modifiers.
void ShowStreakLength(FieldView* view, StreaksCounterView* counter) {
    const Field* field = view->GetField();
    if (field && field->Streaks) counter->SetStreakLength(field->Streaks->CurrentMaxStreak());
}
} // namespace

void StreakEffect::SetStreak(int streak_value, bool claim_reward) {
    StreaksCounterView* counter = GetFieldView()->Streaks();
    if (streak_value > 0) {
        // Runs longer than the sound table keep its last, brightest sound.
        PlaySound(Sounds[std::min(streak_value, kSoundCount) - 1]);
    } else if (counter && counter->CurrentStreak > 0 && !claim_reward) {
        PlaySound(ResetSound);
    }
    if (counter) counter->SetStreakValue(streak_value);
    if (!claim_reward || !counter) {
        Complete();
        return;
    }
    PlaySound(Sounds[kSoundCount - 1]);
    // A claim still waiting is completed before this one takes the trigger.
    if (counter->HasPendingClaim()) counter->OnStreakRewardAnimComplete();
    counter->ClaimReward(true);
    // The icons fly on their own; their listeners are the ones subscribed now.
    auto listeners = std::make_shared<engine::Event<>>(OnCurrencyFlyCompleteListeners);
    counter->PlayCurrencyFlyAnim(GetFieldView(), {counter, [listeners]() { listeners->Invoke(); }});
    uint32_t use = use_;
    counter->SetClaimCallback({this, [this, use]() { OnClaimAnimationEnd(use); }});
}

void StreakEffect::OnClaimAnimationEnd(uint32_t use) {
    // The effect may have been dropped or reused since the claim began.
    if (IsDead() || use != use_) return;
    Complete();
}

void StreakEffect::SetRewardType(StreakRewardType type, CurrencyType currency_type, CurrencyType fortune_type) {
    if (StreaksCounterView* counter = GetFieldView()->Streaks()) {
        ShowStreakLength(GetFieldView(), counter);
        counter->SetRewardType(type == StreakRewardType::Joker, currency_type, fortune_type);
        counter->ClaimReward(false);
    }
    Complete();
}

void StreakEffect::PlayBoosterAnim() {
    if (StreaksCounterView* counter = GetFieldView()->Streaks()) {
        ShowStreakLength(GetFieldView(), counter);
        counter->PlayBoosterAnim();
    }
    Complete();
}

void StreakEffect::Clear() {
    ++use_;
    OnCurrencyFlyCompleteListeners.Clear();
    Effect::Clear();
}

} // namespace peaks
