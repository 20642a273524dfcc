#pragma once

#include <glm/vec3.hpp>

#include "cardgame/display/card_view.h"
#include "cardgame/display/effect.h"
#include "engine/base/callback.h"

namespace engine {
class Animator;
class ParticleSystem;
class SpriteRenderer;
} // namespace engine

namespace peaks {

class Card;

// A magnet card: a horseshoe magnet with lightning over a slot where the pulled card sits, shrunk.
class MagnetCardView : public CardView {
public:
    static constexpr const char* PrefabName = "MagnetCardView";
    static inline const glm::vec3 MidBezierPos{5.0f, -4.0f, 0.0f};
    static constexpr float AreaScale = 0.6f;
    static constexpr float MagnetScale = 1.65f;
    static constexpr float HeldCardScale = 0.36f;

    float RotateMagnetDuration = 0.3f;
    float LightningAndShakeDuration = 0.3f;
    float FlyMagnetizeDuration = 0.2f;
    float FlyDemagnetizeDuration = 0.6f;
    int ShakeLoopsCount = 1;
    engine::Node* MagnetArea = nullptr;
    engine::SpriteRenderer* Magnet = nullptr;
    engine::ParticleSystem* Lightning = nullptr;
    engine::Animator* Animator = nullptr;

    void Construct() override;
    void Clear() override;
    void UpdateView() override;

    void AppearMagnet();
    void AnimFlyEnd();
    void AnimDestroy();
    void AnimDestroyEnd();
    void FakeMatch();
    void ShowLightning();
    void HideLightning();

    void Magnetize(CardView* magnetized_card_view, engine::Callback<void()> on_complete);
    void Demagnetize(CardView* returning_card_view, engine::Callback<void()> on_complete,
                     engine::Callback<void()> on_fly_complete);

private:
    void ShowHeldCard(bool show);
    void OnMagnetizeEnd();
    // Runs the pull's completion once, when the pull ends or when a demagnetising cuts it short.
    void FinishPull();

    engine::Node* held_card_ = nullptr; // the small card back in the slot while a card is held
    bool magnetizing_ = false;
    // The completion of the pull under way, kept off the tween that a demagnetising resets.
    engine::Callback<void()> pull_complete_;
};

// The magnet's steps: it appears, pulls a card in, sends one back, or wiggles at a refused tap.
class MagnetCardUpdateEffect : public Effect {
public:
    static constexpr float AppearDuration = 0.5f;

    MagnetCardView* View = nullptr;
    CardView* ReturningCard = nullptr;

    void StartAppear(Card* magnet_card);
    void StartMagnetizing(Card* magnet_card, Card* magnetized_card);
    void StartDemagnetize(Card* magnet_card, Card* returning_card, engine::Callback<void()> on_fly_complete);
    void StartFakeMatch(Card* magnet_card);
    const char* ClassName() const override { return "MagnetCardUpdateEffect"; }

protected:
    void Clear() override;

private:
    void OnDemagnetizeComplete();
};

} // namespace peaks
