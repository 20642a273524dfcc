#pragma once

#include "cardgame/logic/card.h"

namespace peaks {

// A board card without rank or suit that, when tapped, turns into a copy of the hand's current
// card in its own place. FieldMagicBalls makes the copies and can turn the last one back.
class MagicBallCard : public Card {
public:
    // With an empty hand there is nothing to copy, and the tap changes nothing.
    bool IsActivationRefused() override;
    bool Match() override;
    void InitFromCard(Card* card) override;

    void StartChangeEffect(Card* cloned_card, engine::Callback<void(MagicBallCard*)> callback);
    void Restore(engine::Callback<void()> callback);
};

} // namespace peaks
