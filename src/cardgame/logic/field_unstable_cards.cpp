/*
 * Collects the board's unstable cards once in Prepare, then steps the open, counting ones forward
 * or back.
 */
#include "cardgame/logic/field_unstable_cards.h"

#include <algorithm>

#include "cardgame/logic/field.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/unstable_card.h"

namespace peaks {

void FieldUnstableCards::Prepare() {
    Cards = Field->Board->GetCards<UnstableCard>(CardType::UnstableCard);
}

void FieldUnstableCards::OnPlayerAction() {
    // Looping over a copy lets OnCardDestroy erase from Cards meanwhile without invalidating the
    // iteration; OnUndo does the same.
    for (UnstableCard* card : std::vector<UnstableCard*>(Cards))
        if (card->IsOpen() && card->IsCountingDown) card->TryChangeRank();
}

void FieldUnstableCards::OnUndo() {
    for (UnstableCard* card : std::vector<UnstableCard*>(Cards))
        if (card->IsOpen() && card->IsCountingDown) card->TryUndo();
}

void FieldUnstableCards::OnCardDestroy(UnstableCard* card) {
    std::erase(Cards, card);
}

} // namespace peaks
