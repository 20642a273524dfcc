#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "cardgame/display/effect.h"

namespace peaks {

class Card;
class CardHighlightView;
class CardView;
enum class CardType : int32_t;

// The effects that show a change of a card in place: turning over, redrawing, a refused click, a
// shiver, the hint glow and a reveal. Each holds the logic until it completes or is killed.

// Turns a card face up; cards opened together start 0.05 s apart. A flip cut short always ends on
// its target face at its resting place.
class CardOpenEffect : public Effect {
public:
    static constexpr float DelayOffset = 0.05f;
    static constexpr float OpenDelay = 0.2f;
    static constexpr const char* CardOpenSound = "sc_card_open";

    CardView* View = nullptr;
    glm::vec3 StartPos{0};
    glm::quat EndRotation{1, 0, 0, 0};

    void Start(Card* card, int order_index);
    const char* ClassName() const override { return "CardOpenEffect"; }

protected:
    void Clear() override;
    // Turns the view after the delay; false when it already shows the wanted face.
    bool Flip(Card* card, float delay);
    virtual void UpdateViewAndComplete();
};

// Turns a card face down at once.
class CardCloseEffect : public CardOpenEffect {
public:
    void Start(Card* card);
    const char* ClassName() const override { return "CardCloseEffect"; }

protected:
    void UpdateViewAndComplete() override;
};

// The card's view redraws itself.
class CardUpdateEffect : public Effect {
public:
    void Start(Card* card);
    const char* ClassName() const override { return "CardUpdateEffect"; }
};

// A refused click: the card bobs and wiggles, then rests where it was.
class CardFakeMatchEffect : public Effect {
public:
    static constexpr const char* FakeMatchSound = "sc_fake_match";
    static constexpr float Duration = 0.6f;
    static constexpr float TiltAngle = 12.0f;

    CardView* View = nullptr;
    int OldDepth = 0;

    void Start(Card* card);
    const char* ClassName() const override { return "CardFakeMatchEffect"; }

protected:
    void Clear() override;
};

// A short shiver of a card that something landed on or opened beside.
class CardRustleEffect : public Effect {
public:
    static constexpr float Duration = 0.3f;
    static constexpr float Delay = 0.1f;
    static constexpr float CardTurnAngle = 3.0f;

    CardView* View = nullptr;
    glm::quat StartRot{1, 0, 0, 0};

    void Start(Card* card, int order, int open_order);
    void StartForJoker(Card* card, int order);
    void StartForGoldCard(Card* card, int order);
    void StartEffect(Card* card, float delay);
    // The delays of the shivers that greet a new joker or gold card.
    static float JokerDelay(int order);
    static float GoldCardDelay(int order);
    const char* ClassName() const override { return "CardRustleEffect"; }

protected:
    void Clear() override;
};

// The hint: a glow fades in and breathes until the hints kill it.
class CardHighlightEffect : public Effect {
public:
    static constexpr float GlowDuration = 0.5f;

    CardView* View = nullptr;
    CardHighlightView* Highlight = nullptr;

    void Start(Card* card);
    const char* ClassName() const override { return "CardHighlightEffect"; }

protected:
    void Clear() override;
};

// A reveal shows nothing of its own.
class CardRevealEffect : public Effect {
public:
    CardView* View = nullptr;

    void Start(Card* card);
    const char* ClassName() const override { return "CardRevealEffect"; }
};

} // namespace peaks
