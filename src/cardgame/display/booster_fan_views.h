#pragma once

#include <glm/vec3.hpp>

#include <vector>

#include "cardgame/display/card_view.h"
#include "cardgame/display/effect.h"

namespace engine {
class Animator;
class SpriteRenderer;
} // namespace engine

namespace peaks {

class Card;

// The booster fan's card: a card view that shows an animated fan instead of a face.
class BoosterFanCardView : public CardView {
public:
    engine::Animator* Animator = nullptr;
    std::vector<engine::SpriteRenderer*> AnimatedParts;

    void Construct() override;
    void UpdateView() override;
    void SetTransparency(float a) override;
    void ResetAnim();
    void PlayActivateAnim();
};

// The fan grows in at the side of the table, flies to the middle, lets the logic go on and then
// shuffles itself into the draw pile.
class BoosterFanCreateEffect : public Effect {
public:
    static inline const glm::vec3 StartPos{3, -5, 0};
    static constexpr float Delay = 0.2f;
    static constexpr float GrowDuration = 0.75f;
    static constexpr float LibraryDepthAt = 1.53f;
    static constexpr const char* Sound = "sc_fan_appear";

    BoosterFanCardView* View = nullptr;

    void Start(Card* card);
    const char* ClassName() const override { return "BoosterFanCreateEffect"; }

protected:
    void Clear() override;

private:
    void OnAtCentre();
    void ShuffleIn();
    void OnInPile();
    void MoveToLibraryDepth();
};

// The drawn fan flies from the hand to the middle of the table, spins up and blows its cards
// away one after another; each gust reports the index of the card it reaches.
class BoosterFanActivateEffect : public Effect {
public:
    static constexpr float ActivateAnimDuration = 3.4f;
    static constexpr float FirstHitAt = 1.5f;
    static constexpr float HitInterval = 0.15f;
    static constexpr const char* Sound = "sc_fan_activate";

    BoosterFanCardView* View = nullptr;
    engine::Event<int> OnFanHitListeners;

    void Start(Card* card, int count_to_destroy);
    const char* ClassName() const override { return "BoosterFanActivateEffect"; }

protected:
    void Clear() override;

private:
    void Activate();
    int count_ = 0;
};

} // namespace peaks
