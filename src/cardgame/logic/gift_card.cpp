/*
 * Opens a gift in two stages. The logical stage makes the reward cards and puts them under the
 * draw pile as MovingToLibrary; the visual stage, when the opening flip has ended, starts their
 * flights, takes the gift off the board and destroys it. NewCards hands the cards from the first
 * stage to the second, and opened_ keeps the first from running twice before a Clear.
 */
#include "cardgame/logic/gift_card.h"

#include <algorithm>

#include "cardgame/display/gift_card_view.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_cards.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_logic.h"
#include "cardgame/logic/field_random_shuffler.h"
#include "cardgame/logic/field_undo.h"
#include "cardgame/logic/rank_suit_pair.h"

namespace peaks {

void GiftCard::InitByData(const CardData& data) {
    Card::InitByData(data);
    RewardCount = Power;
}

void GiftCard::Clear() {
    Card::Clear();
    NewCards.clear();
    opened_ = false;
}

void GiftCard::OnChangeOpenState(bool is_open) {
    Card::OnChangeOpenState(is_open);
    // Initialising opens every card for a moment; only a gift lying on the board gives cards.
    if (!is_open || State != CardState::OnBoard || opened_) return;
    Open();
}

void GiftCard::Open() {
    opened_ = true;
    Field->Undo->ResetSteps();
    // With RewardCount 3, three cards go in one after another, and NewCards keeps that order as
    // flight indexes 0, 1 and 2. A count of zero gives no cards, yet the gift still counts as
    // opened.
    for (int32_t i = 0; i < RewardCount; ++i) {
        Card* card = Field->Cards->Create(CardType::Card);
        card->InitForLibrary(Field->Logic->IsFullyRandom ? Field->RandomShuffler->GetRandomCard()
                                                         : RankSuitPair(CardRank::Unknown, CardSuit::Unknown));
        card->State = CardState::MovingToLibrary;
        Field->Hand->AddCardToLibraryBottom(card);
        NewCards.push_back(card);
    }
}

void GiftCard::OnCompleteFlipEffect(bool is_open) {
    Card::OnCompleteFlipEffect(is_open);
    if (!is_open || State != CardState::OnBoard) return;
    // A gift that lies open from the start opens with the deal's first flips.
    if (!opened_) Open();
    peaks::Field* field = Field;
    // The flights are given this gift as their source, so they must start before it is destroyed.
    CreateAndAddCardsToLibrary();
    field->Board->RemoveCard(this);
    DestroyCard(true, true);
}

void GiftCard::CreateAndAddCardsToLibrary() {
    // The list moves to a local and the member is emptied, so a second call has no cards to
    // launch.
    std::vector<Card*> cards = std::move(NewCards);
    NewCards.clear();
    peaks::Field* field = Field;
    // The ids, not the objects: the gift itself ends before its cards land.
    for (size_t i = 0; i < cards.size(); ++i)
        cards[i]->PlayCreateAsGift(this, static_cast<int32_t>(i), {field->Hand.get(), [field, id = cards[i]->Id]() {
                                                                       // By landing time the card may be gone or in another
                                                                       // state; only one still in flight becomes InLibrary,
                                                                       // so a later state is not overwritten.
                                                                       if (Card* c = field->Cards->GetCardById(id))
                                                                           if (c->State == CardState::MovingToLibrary)
                                                                               c->State = CardState::InLibrary;
                                                                   }});
    field->Hand->PlayUpdateLibraryEffect(0, true);
}

void GiftCard::PlayDestroyEffect() {
    if (auto* effect = CreateEffect<GiftCardDestroyEffect>(EffectType::GiftCardDestroy)) effect->Start(this);
}

} // namespace peaks
