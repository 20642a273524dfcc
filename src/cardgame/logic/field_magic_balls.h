#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "cardgame/logic/controller.h"
#include "engine/base/callback.h"

namespace peaks {

class Card;
class MagicBallCard;

// Makes the magic balls' copies of the current card and keeps, for undo, which current card each
// copy was made from. An undo turns the newest copy back into a ball while nothing has changed the
// current card since.
class FieldMagicBalls : public Controller {
public:
    explicit FieldMagicBalls(peaks::Field* field) : Controller(field) {}

    // (id of the current card at the change, the copy made); newest last.
    std::vector<std::pair<int32_t, Card*>> Cards;

    void CloneCurrentHandCard(MagicBallCard* magic_ball);
    Card* GetClonedCard(MagicBallCard* magic_ball);
    void AddCardToBoard(Card* card);
    void RemoveCard(MagicBallCard* magic_ball);
    bool CanRestoreMagicBallCard() const;
    void RestoreMagicBallCard(engine::Callback<void()> callback);
    void SwapCards(Card* card_in, Card* card_out);
    void Clear() override {}
};

} // namespace peaks
