#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "cardgame/logic/controller.h"
#include "cardgame/logic/rank_suit_pair.h"
#include "cardgame/logic/streak_rewards.h"
#include "cardgame/logic/streak_settings.h"
#include "engine/base/callback.h"

namespace peaks {

class Effect;

// Shortens (or lengthens) the streak length while it is applied; the plane booster adds -1.
struct StreakModifier {
    explicit StreakModifier(int32_t value) : Value(value) {}
    const int32_t Value;
};

// A streak is a run of board cards taken without turning a card from the draw pile. This
// controller counts it, shows it on the streak counter, and when the run reaches the level's
// streak length resets the count and pays the next reward of the level's queue, plus the play's
// event currency and, while the fortune wheel runs, a fortune ticket. The count also sets the
// coin multiplier of taken cards, which the vault reads.
class FieldStreaks : public Controller {
public:
    static constexpr int32_t MaxRewardMultiplier = 5;
    using RewardGenerator = engine::Callback<RankSuitPair()>;

    explicit FieldStreaks(peaks::Field* field);
    ~FieldStreaks() override;

    void SetEnabled(bool enabled);
    void SetCurrencyReward(const CurrencyStreakSettings& settings, bool is_fortune_wheel_active);
    // generator deals the plain-card rewards of fully random plays; empty otherwise.
    void Prepare(const StreakSettings& settings, RewardGenerator generator);
    void AddStreak();
    void SetStreak(int32_t streak);
    void ResetStreak();
    void AddModifier(int32_t value);
    void PlayBoosterEffect();
    void Clear() override;

    int32_t CurrentStreak() const { return current_streak_; }
    int32_t CurrentMaxStreak() const { return current_max_streak_field_ + current_modifier_; }
    // The coin multiplier; 0 while the level's vault is disabled.
    int32_t RewardMultiplier() const;
    bool Enabled() const { return enabled_; }
    StreakReward* CurrentReward() const { return current_reward_; }
    CurrencyStreakReward* CurrencyReward() const { return currency_reward_.get(); }
    CurrencyStreakReward* FortuneWheelTicketReward() const { return fortune_wheel_ticket_reward_.get(); }
    const RewardGenerator& StreakRewardGenerator() const { return streak_reward_generator_; }

private:
    int32_t Multiplier(int32_t streak) const;
    void RecalculateModifier();
    void SelectCurrentReward();
    void ClaimReward();
    void PlayStreakEffect(bool claim);
    void OnClaimComplete(Effect* effect);
    void OnCurrencyFlyComplete();

    int32_t current_streak_ = 0;
    int32_t current_max_streak_field_ = StreakSettings::DefaultMaxStreakNumber;
    std::list<std::unique_ptr<StreakReward>> rewards_;
    std::unique_ptr<StreakReward> default_reward_;
    StreakReward* current_reward_ = nullptr;
    std::unique_ptr<CurrencyStreakReward> currency_reward_;
    std::unique_ptr<CurrencyStreakReward> fortune_wheel_ticket_reward_;
    std::vector<StreakModifier> modifiers_;
    int32_t current_modifier_ = 0;
    bool enabled_ = false;
    int32_t reward_multiplier_field_ = 1;
    RewardGenerator streak_reward_generator_;
};

} // namespace peaks
