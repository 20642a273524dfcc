/*
 * Checks a board card against the current card, trying the rule from both sides since either may
 * accept the pair, and carries out the take.
 */
#include "cardgame/logic/field_matches.h"

#include "cardgame/logic/card.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_vault.h"

namespace peaks {

bool FieldMatches::CanMatch(Card* card) const {
    Card* current = Field->Hand->CurrentCard;
    if (!card || !current) return false;
    if (!card->CanMatch()) return false;
    return current->CanMatchWith(card) || card->CanMatchWith(current);
}

// The old current card is discarded before the taken one fills its slot.
void FieldMatches::Match(Card* card) {
    Field->Hand->DiscardCurrentCard();
    Field->Board->RemoveCard(card);
    Field->Hand->TakeCard(card, false);
    Field->Vault->AddCoinsForCardMatch(card);
}

} // namespace peaks
