#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "cardgame/display/effect.h"
#include "engine/base/event.h"

namespace peaks {

class BubbleView;
class BubblesFanCardView;
class Card;

// The bubble scene: coin bubbles and empty bubbles rise from the unwrapped cards and drift to the
// middle of the field, pushing each other apart. While it runs only the bubbles take taps; each
// popped coin flies to the vault and pays one coin when it arrives. It holds the logic until every
// coin in flight has landed and every bubble is gone.
class BubblesEffect : public Effect {
public:
    static constexpr float BubbleSpawnDelay = 0.05f;
    static constexpr float CoinBubbleLifetime = 3.0f;
    static constexpr float CoinBubbleDeathInterval = 0.1f;
    static constexpr float CenterAttractionForceTarget = 2.0f;
    static constexpr float StartDelay = 0.15f;
    static constexpr float EndDelay = 0.2f;
    // The pointer layer "SolitaireEffects", on which the bubbles' click areas lie.
    static constexpr int BubblesLayer = 8;
    static inline const glm::vec3 Center{0.0f};
    static inline const glm::vec3 StartScale{0.0f};

    std::vector<BubbleView*> Bubbles;
    uint32_t OldLayerMask = ~0u;
    float CenterAttractionForce = 0.0f;
    float PushAwayForce = 0.0f;
    float PushAwayDist = 4.0f;
    bool UnlockedInput = false;
    engine::Event<> OnCoinBubblePopListeners;
    engine::Event<> OnEffectStartedListeners;

    void Start(const std::vector<Card*>& bubbles_cards, int32_t bubbles_with_coins, int32_t empty_bubbles);
    const char* ClassName() const override { return "BubblesEffect"; }

    // How many bubble scenes hold the pointer now; the first saves the mask, the last restores it.
    static int ScenesHoldingInput();

    // One step of the forces, for the frame time dt.
    void ForceStep(float dt);

protected:
    void Clear() override;

private:
    void TakeInput();
    void UnlockInput();
    bool Owns(const BubbleView* view, int id) const;
    void OnCoinBubblePop(BubbleView* view);
    void OnCoinBubbleTimeout(BubbleView* view);
    void OnCoinArrived();
    void DestroyBubble(BubbleView* view);
    void EndScene();
    void OnEndReached();
    void OnTweenEnd();
    void TryComplete();
    void OnFrame();

    int coins_left_ = 0;   // coin bubbles neither popped nor gone
    int coins_flying_ = 0; // popped coins still on their way to the vault
    int run_ = 0;          // tells a late coin of an earlier use from this one's
    bool holds_input_ = false;
    bool ending_ = false;
    bool ended_ = false;
};

// The small animations of a bubbles card: its bubbles burst.
class BubblesCardEffect : public Effect {
public:
    static constexpr float DisappearDelay = 0.05f;

    void StartDisappear(Card* card);
    const char* ClassName() const override { return "BubblesCardEffect"; }
};

// The fan's own steps: it wakes, blows, lights its lamps, wiggles at a refused tap, and spins away
// once every card is clear.
class BubblesFanEffect : public Effect {
public:
    static constexpr const char* FanSound = "sc_fan";
    static constexpr float DestroyLampsDelay = 1.0f;
    static constexpr float DestroySpinDelay = 3.0f;

    BubblesFanCardView* View = nullptr;

    void StartAppear(Card* card);
    void StartActivate(Card* card, int32_t lamps_activated);
    void StartDestroy(Card* card, int32_t lamps_activated);
    void StartFakeMatch(Card* card);
    const char* ClassName() const override { return "BubblesFanEffect"; }

protected:
    void Clear() override;
};

} // namespace peaks
