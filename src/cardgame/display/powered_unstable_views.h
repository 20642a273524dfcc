#pragma once

#include <cstdint>

#include "cardgame/display/card_view.h"
#include "cardgame/display/effect.h"

namespace engine {
class Animator;
}

namespace peaks {

class Card;
class DestroyByFanParticlesView;
class UnstableCard;

// A powered card: ivy over the face that grows when the card opens and withers layer by layer.
class PoweredCardView : public CardView, public IAppearingOnOpen {
public:
    static constexpr const char* PrefabName = "PoweredCardView";
    static constexpr const char* IvyAppearSound = "sc_ivy_appear";

    engine::Animator* Animator = nullptr;

    void Construct() override;
    void Clear() override;
    void UpdateView() override;
    void PlayAppearAnim() override;
    void PlayDisappearEffect();

private:
    void ShowLayers(int32_t layers);
};

// One layer of ivy comes off: for the card spent on it (with its coins) or for a booster fan hit.
class PoweredCardUpdateEffect : public Effect {
public:
    static constexpr const char* Sound = "sc_ivy_destroy";
    static constexpr float DisappearDuration = 1.0f;
    static constexpr float Delay = 0.05f;
    static constexpr float FanOrderInterval = 0.1f;
    static constexpr float FanWitherDelay = 1.5f;
    static constexpr float FanDuration = 2.5f;

    PoweredCardView* View = nullptr;
    DestroyByFanParticlesView* Particles = nullptr;

    void Start(Card* card, int32_t reward);
    void StartByFan(Card* card, int32_t order);
    const char* ClassName() const override { return "PoweredCardUpdateEffect"; }

protected:
    void Clear() override;
};

// A pair of arrow pictures on an unstable card's template, the rising one chosen where Flag is set.
// The arrows carry their own pictures; the card game never asks the set for one.
class UnstableCardNoiseTextureSet : public engine::Component {
public:
    bool Flag = false;
    engine::SpritePtr UpNoiseTexture;
    engine::SpritePtr DownNoiseTexture;

    const engine::SpritePtr& GetTexture() const { return Flag ? UpNoiseTexture : DownNoiseTexture; }
};

// An unstable card: an arrow shows which way its rank moves; a change fades the rank over.
class UnstableCardView : public CardView {
public:
    static constexpr const char* PrefabName = "UnstableCardView";
    static constexpr float SwapHalfDuration = 0.2f;

    engine::Node* UpArrowAnim = nullptr;
    engine::Node* DownArrowAnim = nullptr;

    UnstableCard* GetUnstableCard() const;

    void Construct() override;
    void UpdateView() override;
    void PlaySwapRankAnim();
    void HideArrows();
};

// The unstable card's rank changed, or it stopped changing; completes at once.
class UnstableCardUpdateEffect : public Effect {
public:
    UnstableCardView* View = nullptr;

    void Start(Card* card);
    void StartHideArrows(Card* card);
    const char* ClassName() const override { return "UnstableCardUpdateEffect"; }

protected:
    void Clear() override;
};

} // namespace peaks
