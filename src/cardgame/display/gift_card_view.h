#pragma once

#include "cardgame/display/card_view.h"
#include "cardgame/display/effect.h"

namespace engine {
class Animator;
class WorldText;
} // namespace engine

namespace peaks {

class Card;

// The view of a gift card: a wrapped box with a count of the cards inside. It twitches now and
// then while it waits; uncovered, it pulses once for each card that flies out of it.
class GiftCardView : public CardView {
public:
    static constexpr float PreActiveAnimDuration = 0.5f;
    static constexpr float PulseAnimDuration = 0.35f;
    static constexpr float DisappearAnimDuration = 0.45f;
    static constexpr float MinIdleWait = 3.0f;
    static constexpr float MaxIdleWait = 10.0f;

    engine::Animator* Animator = nullptr;
    engine::WorldText* CountText = nullptr;
    int PulsesCount = 0;

    void Construct() override;
    void Clear() override;
    void UpdateView() override;
    void PlayActivationAnim();
    void DecreaseCounter();
    void PlayIdleAnim();

private:
    void UpdateCountText();
    void PlayStaticAnim();
};

// The uncovered gift opens, counts down as its cards fly out, and vanishes.
class GiftCardDestroyEffect : public Effect {
public:
    static constexpr float StartDelay = 0.6f;
    static constexpr float TurnDuration = 0.3f;
    static constexpr float FirstPulseAt = 1.275f;
    static constexpr float ReleaseAfter = 1.1f;
    static constexpr float CompleteAfter = 1.55f;

    GiftCardView* View = nullptr;

    void Start(Card* card);
    const char* ClassName() const override { return "GiftCardDestroyEffect"; }

protected:
    void Clear() override;
};

} // namespace peaks
