/*
 * Moves cards between the draw pile, the hand and the discard pile, and keeps the library's
 * numbering in step. Turning a card discards the current one, makes the top card current, deals it
 * a rank if it has none, and only then takes it out of the library. LibraryIndex runs from 0 at
 * the bottom, so changes at the top leave the other cards' numbers valid, while changes lower down
 * need a renumbering.
 */
#include "cardgame/logic/field_hand.h"

#include <algorithm>

#include "cardgame/logic/card.h"
#include "cardgame/logic/cardgame_utils.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_display.h"
#include "cardgame/logic/field_jokers.h"
#include "cardgame/logic/field_shuffler.h"
#include "cardgame/logic/rank_suit_pair.h"
#include "cardgame/logic/solitaire_bridge.h"

namespace peaks {

namespace {
// Locked cards and special types fail this test, which keeps them out of random picks and bottom
// pops.
bool IsFreePlainLibraryCard(const Card* card) {
    return card->Type == CardType::Card && card->State == CardState::InLibrary;
}
} // namespace

std::vector<Card*> FieldHand::GetLibrary() const {
    return {Library.begin(), Library.end()};
}
std::vector<Card*> FieldHand::GetDiscarded() const {
    return {DiscardPile.begin(), DiscardPile.end()};
}
bool FieldHand::IsTopCard(const Card* card) const {
    return !Library.empty() && Library.front() == card;
}

// Has to run before the card is inserted, since afterwards the library is never empty and the
// refill would go unnoticed.
void FieldHand::ReportRefill() {
    if (Library.empty() && Field->Bridge) Field->Bridge->OnPreLevelLose(Field, false);
}

void FieldHand::AddCardToLibrary(Card* card) {
    ReportRefill();
    // The count before the push is the new top's index: with five cards numbered 0 to 4, the new
    // one gets 5 and no other number changes.
    card->LibraryIndex = LibraryCount();
    Library.push_front(card);
}

void FieldHand::AddCardToLibraryBottom(Card* card) {
    ReportRefill();
    Library.push_back(card);
    UpdateLibraryIndexes();
}

void FieldHand::ShuffleCardIntoLibrary(Card* card) {
    ReportRefill();
    LinkedListExtension::InsertAfterRandomElement(Library, card);
    UpdateLibraryIndexes();
}

void FieldHand::ShuffleIntoTopPartOfLibrary(Card* card) {
    ReportRefill();
    // Integer division rounds down, so a library of 7 cards passes 3.
    LinkedListExtension::RandomlyInsertBeforeNthElement(Library, LibraryCount() / 2, card);
    UpdateLibraryIndexes();
}

void FieldHand::TakeCardFromLibrary() {
    if (Library.empty()) throw std::logic_error("turning a card from an empty draw pile");
    Card* top = Library.front();
    TakeCard(top, true);
    // The card is still in the library while TakeCard runs its effects and the other controllers.
    // It is therefore looked up by pointer instead of popping the front, which might by then be
    // another card.
    auto found = std::find(Library.begin(), Library.end(), top);
    if (found != Library.end()) Library.erase(found);
    if (Library.empty()) EmptyHandReached = true;
    PlayUpdateLibraryEffect(0, true);
}

void FieldHand::TakeCard(Card* card, bool from_library) {
    // The old card must leave first, because the next line overwrites the only pointer to it.
    DiscardCurrentCard();
    CurrentCard = card;
    card->State = CardState::InHand;
    card->ReleaseAllBlockedCards();
    if (from_library) {
        // A plain card without a rank is dealt as it is turned. Default counts as no rank, as it
        // does for a preset card: a level file that leaves "Rank" out means a dealt card.
        if (card->Type == CardType::Card && (card->Rank == CardRank::Unknown || card->Rank == CardRank::Default)) {
            // The first turned card has its own source in the shuffler. IsFirstCardTaken is set
            // only after this choice, so the first turn still sees false here.
            RankSuitPair pair =
                IsFirstCardTaken ? Field->Shuffler->GetNextCardForHand() : Field->Shuffler->GetFirstCardForHand();
            card->SetRankAndSuit(pair);
            card->PlayUpdateEffect();
        }
        card->PlayTakeFromLibraryEffect();
        IsFirstCardTaken = true;
    } else {
        card->PlayTakeEffect();
    }
    // Runs last so that the joker lock is worked out from the new current card.
    Field->Jokers->UpdateLock();
}

void FieldHand::DiscardCurrentCard() {
    if (!CurrentCard) return;
    Card* card = CurrentCard;
    CurrentCard = nullptr;
    // A booster fan leaves the hand through its own effect, not onto the pile.
    if (card->Type == CardType::BoosterFan) return;
    DiscardPile.push_front(card);
    card->State = CardState::Discarded;
    card->PlayDiscardEffect();
}

void FieldHand::ReleaseCurrentCard() {
    CurrentCard = nullptr;
}

void FieldHand::ReturnCardFromDiscardPile() {
    if (DiscardPile.empty()) throw std::logic_error("returning a card from an empty discard pile");
    // The card held until now goes onto no pile here; a caller that still needs it must have dealt
    // with it before.
    CurrentCard = nullptr;
    Card* card = DiscardPile.front();
    CurrentCard = card;
    card->State = CardState::InHand;
    card->PlayTakeFastEffect();
    DiscardPile.pop_front();
    Field->Jokers->UpdateLock();
}

void FieldHand::DestroyRandomCards(int32_t count) {
    for (int32_t order = 0; order < count; ++order) {
        // The candidates are gathered anew each round because the previous pick has left the
        // library. With count 5 and three eligible cards, three are destroyed with orders 0, 1 and
        // 2, and the loop ends.
        std::vector<Card*> candidates;
        for (Card* card : Library)
            if (IsFreePlainLibraryCard(card)) candidates.push_back(card);
        if (candidates.empty()) break;
        Card* chosen = Array::TakeRandomElement(candidates);
        Library.remove(chosen);
        chosen->DestroyCardFromLibrary(order);
    }
    UpdateLibraryIndexes();
}

Card* FieldHand::TakeRandomCardFromLibrary() {
    std::vector<Card*> candidates;
    for (Card* card : Library)
        if (IsFreePlainLibraryCard(card) &&
            std::find(MagnetizedCards.begin(), MagnetizedCards.end(), card) == MagnetizedCards.end())
            candidates.push_back(card);
    if (candidates.empty()) return nullptr;
    Card* chosen = Array::TakeRandomElement(candidates);
    // The chosen card stays in the library, so this list is what stops a later call from choosing
    // it again. The bottom pop skips listed cards too.
    MagnetizedCards.push_back(chosen);
    return chosen;
}

Card* FieldHand::PopCardFromLibraryBottom() {
    for (auto it = Library.rbegin(); it != Library.rend(); ++it) {
        Card* card = *it;
        if (!IsFreePlainLibraryCard(card)) continue;
        if (std::find(MagnetizedCards.begin(), MagnetizedCards.end(), card) != MagnetizedCards.end()) continue;
        // A reverse iterator's base is the element after it in list order, so the step forward is
        // needed to erase this card and not its neighbour. The erase also invalidates the
        // iterator, hence the return without another loop step.
        Library.erase(std::next(it).base());
        UpdateLibraryIndexes();
        card->State = CardState::InLibraryLocked;
        return card;
    }
    return nullptr;
}

// Unlike the random version, this takes whatever lies at the bottom, locked and special cards
// included.
void FieldHand::DestroyCardsAtLibraryBottom(int32_t count) {
    for (int32_t order = 0; order < count && !Library.empty(); ++order) {
        Card* card = Library.back();
        Library.pop_back();
        card->DestroyCardFromLibrary(order);
    }
    UpdateLibraryIndexes();
}

std::vector<Card*> FieldHand::TryLockCardsAtLibraryBottom(int32_t count) {
    std::vector<Card*> locked;
    for (auto it = Library.rbegin(); it != Library.rend() && static_cast<int32_t>(locked.size()) < count; ++it) {
        // Cards in another state are passed over without counting, so the search climbs further to
        // reach the count. The result is ordered from the bottom up and may be shorter than asked.
        if ((*it)->State != CardState::InLibrary) continue;
        (*it)->State = CardState::InLibraryLocked;
        locked.push_back(*it);
    }
    return locked;
}

void FieldHand::UpdateLibraryIndexes() {
    // Walks from the top down: three cards get 2, 1 and 0.
    int32_t index = LibraryCount() - 1;
    for (Card* card : Library) card->LibraryIndex = index--;
}

void FieldHand::PlayUpdateLibraryEffect(int32_t skip, bool need_call_listeners) {
    FieldDisplay::RenumberLibraryPile(Field);
    int32_t place = 0;
    // Loops over a copy, so an effect that changes the library cannot break the iteration. With
    // skip 2 and five cards, the top two stay put and the other three each receive -2.
    for (Card* card : GetLibrary())
        if (place++ >= skip) card->PlayUpdatePositionInLibraryEffect(-skip);
    if (need_call_listeners) OnUpdateLibraryListeners.Invoke();
}

void FieldHand::PlayUpdateLibraryEffectOnStartup() {
    FieldDisplay::RenumberLibraryPile(Field);
    for (Card* card : GetLibrary()) card->PlayUpdatePositionInLibraryOnStartupEffect();
}

void FieldHand::UpdateLibrary() {
    OnUpdateLibraryListeners.Invoke();
}

void FieldHand::Clear() {
    Library.clear();
    CurrentCard = nullptr;
    IsFirstCardTaken = false;
    EmptyHandReached = false;
}

} // namespace peaks
