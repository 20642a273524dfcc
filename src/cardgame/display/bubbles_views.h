#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "cardgame/display/card_view.h"
#include "cardgame/display/view.h"
#include "engine/base/callback.h"
#include "engine/base/event.h"

namespace engine {
class Animator;
class ParticleSystem;
class SortingGroup;
} // namespace engine

namespace peaks {

class InteractiveObject;

// One bubble of the bubble scene: it drifts under the scene's forces and bursts when its time is
// up. Empty bubbles only decorate; coin bubbles (below) can be popped.
class BubbleView : public View {
public:
    static constexpr const char* PrefabName = "EmptyBubbleView";
    static constexpr float DestroyDuration = 0.2f;

    engine::Event<BubbleView*> OnClickListeners;
    glm::vec3 Velocity{0.0f};
    glm::vec3 Scale{1.0f};
    bool IsActive = false;
    InteractiveObject* Interactive = nullptr;
    engine::SortingGroup* SortingGroup = nullptr;
    engine::Animator* Animator = nullptr;

    void Construct() override;
    void Clear() override;
    void MoveToDepth(int depth) override;

    void PlayIdleAnim();
    virtual void PlayDestroyAnim(engine::Callback<void()> on_complete, float delay);
    // Bursts with its sound, then kills itself.
    void Destroy();
    void OnClick();
};

// A bubble with a coin inside: a tap bursts it and sends the coin to the vault.
class CoinBubbleView : public BubbleView {
public:
    static constexpr const char* PrefabName = "CoinBubbleView";
    static constexpr float CoinMoveDuration = 0.65f;
    static constexpr float HideCoinDuration = 0.4f;
    static inline const glm::vec3 CoinEndScale{0.4f, 0.4f, 0.4f};

    engine::ParticleSystem* CoinParticles = nullptr;
    glm::vec3 CoinLocalPos{0.0f};

    void Construct() override;
    void Clear() override;
    void PlayDestroyAnim(engine::Callback<void()> on_complete, float delay) override;

    void StartCoin();
    void MoveCoin(const glm::vec3& target, engine::Callback<void()> on_complete);
    void HideCoin();

private:
    void OnCoinArrived();

    engine::Node* coin_ = nullptr;
    engine::Callback<void()> coin_arrival_;
    bool coin_sent_ = false;
};

// A bubbles card: the card with its wrap of bubbles on top.
class BubblesCardView : public CardView {
public:
    static constexpr const char* PrefabName = "BubblesCardView";

    engine::Animator* BubblesAnimator = nullptr;

    void Construct() override;
    void UpdateView() override;
    void PlayDisappearAnim();
    void PlayAppearAnim();
};

// The bubbles fan: a fan over a row of lamps, one for each card it must clear.
class BubblesFanCardView : public CardView {
public:
    static constexpr const char* PrefabName = "BubblesFanCardView";
    static constexpr float LampXInterval = 0.3f;
    static constexpr float LampInterval = 0.5f;
    static constexpr float LampDelay = 1.5f;

    engine::Animator* FanAnimator = nullptr;
    engine::Node* LampsContainer = nullptr;
    glm::vec3 LampsContainerStartPos{0.0f};
    std::vector<engine::Animator*> LampAnimators;
    int VisibleLamps = 0;
    int LampsActivated = 0;
    bool HasSetVisibleLamps = false;

    void Construct() override;
    void Clear() override;
    void UpdateView() override;
    void ActivateLamps(int count);
};

} // namespace peaks
