#pragma once

#include <cstdint>
#include <string>

#include "cardgame/logic/card.h"

namespace peaks {

// The three cards that loosen the matching rule. A joker matches any card; a half joker matches
// any card of its own colour; a wild joker matches anything until it is played and then carries
// the suit of the card it replaced, matching by colour. Jokers come from the level file, from the
// joker booster (straight into the hand) and from the pre-match jokers booster (a board card
// turned into a joker in place).
class JokerCard : public Card {
public:
    // Prepares a new joker as the hand's current card.
    void InitInHand();
    // Brings a new joker into the hand; on_complete (may be empty) runs when it has landed.
    void PlayCreateEffect(engine::Callback<void()> on_complete);
    // The view of old_card, which this joker replaces on the board, dissolves into the joker's.
    void PlayCreateFromBasicCardEffect(Card* old_card, int32_t order);
    std::string ToString() const override;

    // A new joker card of the field (the kinds' factory makes the class).
    static JokerCard* Create(peaks::Field* field);
};

class HalfJoker : public Card {
public:
    bool CanMatchWith(Card* card) override;
};

class WildJoker : public Card {
public:
    bool Match() override;
    bool CanMatchWith(Card* card) override;
    // Unknown is replaced by a random suit of the deal; the view is redrawn.
    void SetSuit(CardSuit suit);
};

} // namespace peaks
