#pragma once

#include <glm/vec3.hpp>

#include <span>
#include <vector>

#include "cardgame/display/effect.h"

namespace peaks {

class Card;
class CardView;
class Field;

// Makes the view of every card of a new field at once and places it; completes within its start.
class ConstructFieldEffect : public Effect {
public:
    peaks::Field* Field = nullptr;

    void Start(peaks::Field* field);
    const char* ClassName() const override { return "ConstructFieldEffect"; }

protected:
    void Clear() override;
};

// Deals the cards: board cards fly in from above, draw-pile cards from below, one every 0.0375 s
// in each stream. It lets the logic go when the last card has landed and slides the streaks
// counter in over its last 0.4 s.
class DealCardsEffect : public Effect {
public:
    static constexpr float Delay = 0.0375f;
    static constexpr float FlyDuration = 0.4f;
    static constexpr float ScaleDuration = 0.1f;
    static constexpr const char* Sounds[] = {"sc_deal_card_1", "sc_deal_card_2", "sc_deal_card_3", "sc_deal_card_4",
                                             "sc_deal_card_5", "sc_deal_card_6", "sc_deal_card_7"};
    static inline const glm::vec3 StartPos{0, 5, -6};
    static inline const glm::vec3 StartHandDealPos{0, -5, -6};
    static inline const glm::vec3 MidHandDealPos{0, 0, -2};
    static inline const glm::vec3 LandScale{0.9f, 0.9f, 0.9f};
    static constexpr float StartRot = 45.0f;

    // The board cards in dealing order, then the draw pile from its last card to its first.
    void Start(std::span<Card* const> cards);
    const char* ClassName() const override { return "DealCardsEffect"; }

private:
    void Land(CardView* view);
    void ShowStreaksAndComplete();
};

// Views for cards added to the draw pile, dropped onto it one by one, the last card first.
class BonusCardsCreateEffect : public Effect {
public:
    static constexpr float Delay = 0.1f;
    static constexpr float Duration = 0.4f;
    static constexpr int BaseDepth = 100;
    static inline const glm::vec3 BounceOffset{0, -0.1f, 0};
    static inline const glm::vec3 BounceScale{1.1f, 0.9f, 1};

    std::vector<CardView*> Views;
    engine::Event<> OnAddCardListeners;

    void Start(std::span<Card* const> cards);
    const char* ClassName() const override { return "BonusCardsCreateEffect"; }

protected:
    void Clear() override;

private:
    void ReturnToOwnDepthAndComplete();
};

} // namespace peaks
