#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <utility>
#include <vector>

#include "cardgame/display/view.h"
#include "engine/base/callback.h"

namespace engine {
class Animator;
}

namespace peaks {

enum class CurrencyType : int32_t;

// An event currency's icon on the streaks counter, which flies to the vault when a streak pays.
struct CurrencyAnimatorsIcons {
    CurrencyType Type{};
    engine::Animator* Animator = nullptr;
    engine::Node* IconTransform = nullptr;
};

// The counter beside the field that fills with consecutive matches and shows the coming reward
// (a card or a joker, and the level's key or fortune-ticket icons). Its look is an animator; the
// streak effect drives it. The deal slides it in and the level's end slides it out. When its
// claim animation ends it calls the stored callback once, which is what lets a claiming streak
// effect, and the logic behind it, go on.
class StreaksCounterView : public View {
public:
    static constexpr const char* StreakValueParam = "CurrentStreak";
    static constexpr const char* IsJokerParam = "IsJokerReward";
    static constexpr const char* ClaimRewardTrigger = "ClaimReward";
    static constexpr const char* UseBoosterTrigger = "UseBooster";
    // The name of the claim animation's closing event in the counter's template.
    static constexpr const char* ClaimEndEvent = "OnStreakRewardAnimComplete";

    engine::Animator* Animator = nullptr;
    int CurrentStreak = 0;
    engine::Node* CardIcon = nullptr;
    engine::Node* JokerIcon = nullptr;
    engine::Node* CurrencyKeyIcon = nullptr;
    engine::Animator* CurrencyKeyAnimator = nullptr;
    engine::Node* CurrencyTicketIcon = nullptr;
    engine::Animator* CurrencyTicketAnimator = nullptr;
    // The currency icons of the current reward, in the order they fly.
    std::vector<CurrencyAnimatorsIcons> Animators;

    void Construct() override;
    // Back to 0; a claim still waiting for its animation is forgotten.
    void Reset();
    void SetStreakValue(int value);
    // Lays out one lamp for each card of the run that pays, so that the counter is full exactly
    // when the streak is claimed: the level's streak length, less the plane booster's card.
    void SetStreakLength(int length);
    int StreakLength() const { return streak_length_; }
    void SetRewardType(bool is_joker, CurrencyType currency_type, CurrencyType fortune_type);
    void ClaimReward(bool set_trigger);
    void PlayBoosterAnim();
    void SetActive(bool is_enabled);

    // The next claim's end. A claim still pending is completed first, so that no claim is ever
    // left waiting for an animation that has been taken over by the next one.
    void SetClaimCallback(engine::Callback<void()> on_complete);
    bool HasPendingClaim() const { return static_cast<bool>(OnStreakRewardAnimCompleteCallback); }

    void PlayCurrencyFlyAnim(FieldView* field_view, engine::Callback<void()> on_complete);
    void OnPlayEffectComplete(int number, const glm::vec3& start_pos, engine::Callback<void()> on_complete);
    // The end of the claim animation: takes the stored callback, clears it and calls it.
    void OnStreakRewardAnimComplete();

    engine::Callback<void()> OnStreakRewardAnimCompleteCallback;

private:
    void OnClaimEndEvent(const std::string& argument);
    // The counter's lamps, lit up to the current value, and the pips that hold them.
    std::vector<engine::Node*> lamps_;
    std::vector<engine::Node*> pips_;
    // The row the template lays its shown pips along: the first pip's and the last one's x, and
    // the room between two neighbours.
    float row_from_ = 0;
    float row_to_ = 0;
    float pip_step_ = 0;
    int streak_length_ = 0;
    std::vector<KivTween*> fly_tweens_;
    // The currency icons and their places on the counter.
    std::vector<std::pair<engine::Node*, glm::vec3>> icon_homes_;
};

} // namespace peaks
