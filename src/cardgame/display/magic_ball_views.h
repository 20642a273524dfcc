#pragma once

#include "cardgame/display/card_view.h"
#include "cardgame/display/effect.h"
#include "engine/base/callback.h"

namespace engine {
class ParticleSystem;
}

namespace peaks {

class MagicBallSwapView;
class MagicBallCard;

// A magic ball: a glass ball on the card, with idle sparkles.
class MagicBallCardView : public CardView {
public:
    static constexpr const char* PrefabName = "MagicBallCardView";

    engine::ParticleSystem* ParticleIdle = nullptr;

    void Construct() override;
    void UpdateView() override;
    void StartChangeParticles();
};

// The ball's change into a copy of the current card (it spins away while the copy spins in), and
// its return on undo.
class MagicBallCardUpdateEffect : public Effect {
public:
    static constexpr float FullDuration = 0.9f;
    static constexpr float HidingDelay = 0.45f;
    static constexpr float CopyStartScale = 0.55f;
    static constexpr float SpinDegrees = 2700.0f;

    MagicBallCardView* View = nullptr;
    MagicBallSwapView* SwapView = nullptr;

    void StartChange(MagicBallCard* card, Card* cloned_card, engine::Callback<void(MagicBallCard*)> callback);
    void Restore(MagicBallCard* card, engine::Callback<void()> callback);
    const char* ClassName() const override { return "MagicBallCardUpdateEffect"; }

protected:
    void Clear() override;

private:
    void OnChangeEnd();

    MagicBallCard* card_ = nullptr;
    engine::Callback<void(MagicBallCard*)> callback_;
};

} // namespace peaks
