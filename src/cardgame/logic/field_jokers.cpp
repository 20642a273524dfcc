/*
 * Swaps cards for jokers, either the current card of the hand or a few cards of the board. The
 * hand path is refused while a joker is already current, and UpdateLock shows the UI the result of
 * the same test. The board path skips that test and returns the new jokers in the order their
 * cards were chosen.
 */
#include "cardgame/logic/field_jokers.h"

#include "cardgame/logic/card.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_cards.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_logic.h"
#include "cardgame/logic/field_undo.h"
#include "cardgame/logic/joker_cards.h"
#include "cardgame/logic/solitaire_bridge.h"

namespace peaks {

namespace {
IUIBridge* UI(const Field* field) {
    return field->Bridge ? field->Bridge->UIBridge() : nullptr;
}
} // namespace

FieldJokers::FieldJokers(peaks::Field* field) : Controller(field) {}

bool FieldJokers::CanUseJoker() const {
    const Card* current = Field->Hand->CurrentCard;
    return !(current && current->Type == CardType::Joker);
}

void FieldJokers::UpdateLock() {
    IUIBridge* ui = UI(Field);
    if (!ui) return;
    if (CanUseJoker()) {
        ui->OnUnlockJoker();
    } else {
        ui->OnLockJoker();
    }
}

bool FieldJokers::CreateJokerInHand(Action on_confirm_usage, Action on_complete) {
    if (!CanUseJoker()) return false;
    // Confirmation comes after the refusal test, so a refused call runs neither callback and
    // changes nothing.
    on_confirm_usage();
    if (IUIBridge* ui = UI(Field)) ui->OnLockJoker();
    Field->Undo->ResetSteps();
    Field->Hand->DiscardCurrentCard();
    JokerCard* joker = JokerCard::Create(Field);
    joker->InitInHand();
    joker->PlayCreateEffect(nullptr);
    Field->Hand->CurrentCard = joker;
    Field->Logic->UpdateTasks();
    on_complete();
    return true;
}

std::vector<Card*> FieldJokers::ConvertRandomCardsToJokers() {
    const std::vector<Card*> chosen = Field->Board->TakeRandomCards(
        [](Card* card) { return card->Type == CardType::Card && !card->IsPreset && !card->IsPinnedToAnyPetard(); },
        PrematchJokersCount);
    std::vector<Card*> jokers;
    for (size_t i = 0; i < chosen.size(); ++i) {
        Card* card = chosen[i];
        JokerCard* joker = JokerCard::Create(Field);
        joker->InitFromCard(card);
        // The joker takes the card's place under the cards that covered it.
        for (Card* covering : card->Blocked) std::erase(covering->Blocks, card);
        Field->Board->RemoveCard(card);
        Field->Board->AddCard(joker);
        joker->Reborn(joker->Id, CardType::Joker, Field);
        // The index sets the effect order: the first joker is created with order 0 and rustles
        // with 1, the second with 1 and 2.
        const auto order = static_cast<int32_t>(i);
        joker->PlayCreateFromBasicCardEffect(card, order);
        joker->PlayRustleEffect(order + 1, 0, CardType::Joker);
        // The old card is destroyed last, because InitFromCard, the loop over its Blocked list and
        // the creation effect still use it.
        card->DestroyCard(true, false);
        jokers.push_back(joker);
    }
    return jokers;
}

} // namespace peaks
