/*
 * Keeps the list of cards on the board and answers questions about it by walking it in insertion
 * order. It holds plain pointers and owns no card: FieldCards does, so removing or clearing here
 * only forgets them.
 */
#include "cardgame/logic/field_board.h"

#include <algorithm>
#include <cmath>

#include "cardgame/logic/card.h"
#include "cardgame/logic/cardgame_utils.h"

namespace peaks {

int32_t FieldBoard::CardsCount() const {
    int32_t count = 0;
    for (const Card* card : Cards)
        if (!CardPerkExtension::IsNotTask(card->Settings.Perks)) ++count;
    return count;
}

void FieldBoard::AddCard(Card* card) {
    Cards.push_back(card);
}

void FieldBoard::RemoveCard(Card* card) {
    auto found = std::find(Cards.begin(), Cards.end(), card);
    // A card that is not on the board is ignored.
    if (found != Cards.end()) Cards.erase(found);
}

std::vector<Card*> FieldBoard::GetCards() const {
    return {Cards.begin(), Cards.end()};
}

std::vector<Card*> FieldBoard::GetCards(CardPerk perk) const {
    std::vector<Card*> found;
    for (Card* card : Cards)
        if (CardPerkExtension::Has(card->Settings.Perks, perk)) found.push_back(card);
    return found;
}

// Defined here, where Card is complete, so that the GetCards template in the header can compare
// types with only a forward declaration.
bool FieldBoard::HasType(const Card* card, CardType type) {
    return card->Type == type;
}

bool FieldBoard::Has(CardType type) const {
    return std::any_of(Cards.begin(), Cards.end(), [type](const Card* card) { return card->Type == type; });
}

std::vector<Card*> FieldBoard::TakeRandomCards(CardType type, int32_t count) const {
    return TakeRandomCards([type](Card* card) { return card->Type == type; }, count);
}

std::vector<Card*> FieldBoard::TakeRandomCards(const std::function<bool(Card*)>& filter, int32_t count) const {
    std::vector<Card*> candidates;
    for (Card* card : Cards)
        if (filter(card)) candidates.push_back(card);
    // The candidates stand in board order, so the draw depends on that order as well as on the
    // generator's state.
    return LinkedListExtension::TakeRandomElementsControlled(candidates, count);
}

void FieldBoard::OpenCards() {
    std::vector<Card*> open;
    for (Card* card : Cards)
        if (card->IsOpen()) open.push_back(card);
    // Sorts by distance from x = 0 on either side, and ties keep their board order: x of -3, 3, 0,
    // 1 opens as 0, 1, -3, 3 with orders 0 to 3.
    std::stable_sort(open.begin(), open.end(), [](const Card* a, const Card* b) {
        return std::fabs(a->StartingPosition.x) < std::fabs(b->StartingPosition.x);
    });
    int32_t order = 0;
    for (Card* card : open) card->PlayOpenEffect(order++);
}

void FieldBoard::Clear() {
    Cards.clear();
}

} // namespace peaks
