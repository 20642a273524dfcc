#pragma once

#include <cstdint>

#include "cardgame/display/effect.h"

namespace peaks {

enum class CurrencyType : int32_t;
enum class StreakRewardType : int32_t;

// How the streaks controller changes the counter: a new value (with its sound), a claimed reward
// that waits for the counter's claim animation, the next reward's look, or the booster pulse.
// Each call is the whole use of one effect.
class StreakEffect : public Effect {
public:
    static constexpr const char* Sounds[] = {"sc_streak_1", "sc_streak_2", "sc_streak_3", "sc_streak_4", "sc_streak_5"};
    static constexpr const char* ResetSound = "sc_streak_reset";

    void SetStreak(int streak_value, bool claim_reward);
    void SetRewardType(StreakRewardType type, CurrencyType currency_type, CurrencyType fortune_type);
    void PlayBoosterAnim();

    // Raised once when the last currency icon of a claim reaches the vault.
    engine::Event<> OnCurrencyFlyCompleteListeners;

    const char* ClassName() const override { return "StreakEffect"; }

protected:
    void Clear() override;

private:
    void OnClaimAnimationEnd(uint32_t use);

    // Counts the lives of this effect object, so that the end of a claim that belonged to an
    // earlier life never completes a later one.
    uint32_t use_ = 0;
};

} // namespace peaks
