/*
 * Turns the streak count into a coin multiplier and, at the streak length, into a claim. SetStreak
 * is the centre: it updates both values and then either plays the plain counter effect or claims.
 * A claim goes through PlayStreakEffect, whose completion callbacks pay the queue's reward and the
 * currencies, after which the next reward is selected. Without a view the queue's reward is paid
 * directly.
 */
#include "cardgame/logic/field_streaks.h"

#include <algorithm>

#include "cardgame/display/effect.h"
#include "cardgame/display/field_effects.h"
#include "cardgame/display/field_view.h"
#include "cardgame/display/streak_effect.h"
#include "cardgame/display/streaks_counter_view.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_daily_missions.h"
#include "cardgame/logic/field_undo.h"
#include "cardgame/logic/field_vault.h"
#include "cardgame/logic/solitaire_bridge.h"

namespace peaks {

namespace {
const CurrencyType kNoCurrency = static_cast<CurrencyType>(0);
const CurrencyType kFortuneTickets = static_cast<CurrencyType>(3);
} // namespace

// The default reward is owned outside the queue, so there is something to point at even when the
// queue is empty.
FieldStreaks::FieldStreaks(peaks::Field* field)
    : Controller(field), default_reward_(std::make_unique<CardStreakReward>(field)) {
    current_reward_ = default_reward_.get();
}

FieldStreaks::~FieldStreaks() = default;

// A negative modifier raises the multiplier as it shortens the streak. With no modifier a streak
// of 0 gives 1 and 3 gives 4; with -1 they give 2 and 5, and higher streaks stay at 5.
int32_t FieldStreaks::Multiplier(int32_t streak) const {
    return std::clamp(streak - current_modifier_ + 1, 1, MaxRewardMultiplier);
}

int32_t FieldStreaks::RewardMultiplier() const {
    return Field->Vault->Enabled() ? reward_multiplier_field_ : 0;
}

void FieldStreaks::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (Field->View && Field->View->Streaks()) Field->View->Streaks()->SetActive(enabled);
}

void FieldStreaks::SetCurrencyReward(const CurrencyStreakSettings& settings, bool is_fortune_wheel_active) {
    fortune_wheel_ticket_reward_.reset();
    currency_reward_.reset();
    if (is_fortune_wheel_active) {
        fortune_wheel_ticket_reward_ =
            std::make_unique<CurrencyStreakReward>(CurrencyStreakSettings{kFortuneTickets, 1, 0}, Field);
    }
    // Settings with both numbers zero mean the play has no event currency.
    if (settings.BaseCount != 0 || settings.Increment != 0) {
        currency_reward_ = std::make_unique<CurrencyStreakReward>(settings, Field);
    }
}

// Call SetCurrencyReward first if the counter is to show the currencies from the start, because
// SelectCurrentReward reads them here.
void FieldStreaks::Prepare(const StreakSettings& settings, RewardGenerator generator) {
    streak_reward_generator_ = std::move(generator);
    current_max_streak_field_ = settings.MaxStreakNumber;
    rewards_.clear();
    for (const StreakRewardSettings& entry : settings.RewardsQueue) {
        rewards_.push_back(StreakRewardsFactory::Create(entry, Field));
    }
    if (rewards_.empty()) rewards_.push_front(std::make_unique<CardStreakReward>(Field));
    SelectCurrentReward();
    reward_multiplier_field_ = Multiplier(0);
}

void FieldStreaks::SelectCurrentReward() {
    if (rewards_.empty()) {
        current_reward_ = default_reward_.get();
    } else {
        // The queue rotates: the reward just chosen goes to the back.
        rewards_.splice(rewards_.end(), rewards_, rewards_.begin());
        // From a queue A, B, C the first call picks A and leaves B, C, A. Splicing moves the node
        // itself, so the raw pointer stays valid.
        current_reward_ = rewards_.back().get();
    }
    if (!Field->View) return;
    auto* effect = Field->View->Effects()->Create<StreakEffect>(EffectType::Streak);
    const CurrencyType currency = currency_reward_ ? currency_reward_->Settings.Type : kNoCurrency;
    const CurrencyType fortune =
        fortune_wheel_ticket_reward_ ? fortune_wheel_ticket_reward_->Settings.Type : kNoCurrency;
    effect->SetRewardType(current_reward_->Type, currency, fortune);
}

void FieldStreaks::RecalculateModifier() {
    current_modifier_ = 0;
    for (const StreakModifier& modifier : modifiers_) current_modifier_ += modifier.Value;
    reward_multiplier_field_ = Multiplier(0);
}

void FieldStreaks::AddModifier(int32_t value) {
    modifiers_.emplace_back(value);
    RecalculateModifier();
}

void FieldStreaks::AddStreak() {
    SetStreak(current_streak_ + 1);
}

void FieldStreaks::SetStreak(int32_t streak) {
    reward_multiplier_field_ = Multiplier(streak);
    current_streak_ = streak;
    // CurrentMaxStreak includes the modifiers: a length of 6 with -1 completes at 5. The count
    // goes back to zero before the claim, so the effect is given 0, and this happens even while
    // streaks are disabled, only without a reward.
    if (streak == CurrentMaxStreak()) {
        current_streak_ = 0;
        reward_multiplier_field_ = Multiplier(0);
        if (enabled_) ClaimReward();
    } else if (enabled_) {
        PlayStreakEffect(false);
    }
}

void FieldStreaks::ResetStreak() {
    reward_multiplier_field_ = Multiplier(0);
    current_streak_ = 0;
    if (enabled_) PlayStreakEffect(false);
}

void FieldStreaks::ClaimReward() {
    if (Field->Bridge && Field->Bridge->StatisticBridge()) Field->Bridge->StatisticBridge()->OnCollectStreak();
    // Recorded moves are dropped so that undo cannot reach back past a paid streak.
    Field->Undo->ResetSteps();
    Field->DailyMissions->CardStreak();
    PlayStreakEffect(true);
}

void FieldStreaks::PlayStreakEffect(bool claim) {
    if (!Field->View) {
        // Without a table (the level tool's plays) the claim pays at once, as its animation would
        // at its end, and the currency icons have nothing to fly.
        if (claim) OnClaimComplete(nullptr);
        return;
    }
    auto* effect = Field->View->Effects()->Create<StreakEffect>(EffectType::Streak);
    if (claim) {
        // The listeners are attached before SetStreak hands the claim to the effect, since the
        // payment depends on them.
        effect->OnCompleteListeners.Add(this, &FieldStreaks::OnClaimComplete);
        effect->OnCurrencyFlyCompleteListeners.Add(this, &FieldStreaks::OnCurrencyFlyComplete);
    }
    effect->SetStreak(current_streak_, claim);
}

void FieldStreaks::OnClaimComplete(Effect* /*effect*/) {
    // The award must come before the selection, which changes current_reward_. The pointer is null
    // after Clear, and then nothing is paid.
    if (current_reward_) current_reward_->Award();
    SelectCurrentReward();
}

void FieldStreaks::OnCurrencyFlyComplete() {
    if (currency_reward_ && currency_reward_->Settings.Type != kNoCurrency) currency_reward_->Award();
    if (fortune_wheel_ticket_reward_) fortune_wheel_ticket_reward_->Award();
}

void FieldStreaks::PlayBoosterEffect() {
    if (!Field->View) return;
    Field->View->Effects()->Create<StreakEffect>(EffectType::Streak)->PlayBoosterAnim();
}

// current_reward_ is nulled because it may point into the queue just emptied. The enabled flag and
// the base streak length are kept.
void FieldStreaks::Clear() {
    current_streak_ = 0;
    rewards_.clear();
    modifiers_.clear();
    RecalculateModifier();
    current_reward_ = nullptr;
    currency_reward_.reset();
    fortune_wheel_ticket_reward_.reset();
    reward_multiplier_field_ = 1;
}

} // namespace peaks
