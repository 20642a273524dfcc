#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <vector>

#include "cardgame/logic/card_enums.h"
#include "cardgame/logic/controller.h"

namespace peaks {

class Card;

// The cards laid out on the board, in the order the level file lists them. Whether a board card
// is open comes from the covering lists of the cards themselves, not from geometry.
class FieldBoard : public Controller {
public:
    explicit FieldBoard(peaks::Field* field) : Controller(field) {}

    // Board cards that count for the tasks (without the NotTask perk).
    int32_t CardsCount() const;
    void AddCard(Card* card);
    void RemoveCard(Card* card);
    // Copies, so that callers may change the board while they walk the result.
    std::vector<Card*> GetCards() const;
    std::vector<Card*> GetCards(CardPerk perk) const;
    template <class T>
    std::vector<T*> GetCards(CardType type) const {
        std::vector<T*> found;
        for (Card* card : Cards)
            if (HasType(card, type))
                if (auto* typed = dynamic_cast<T*>(card)) found.push_back(typed);
        return found;
    }
    bool Has(CardType type) const;
    // Up to count cards of the type (or passing the filter) in an order drawn from Field::Random.
    std::vector<Card*> TakeRandomCards(CardType type, int32_t count) const;
    std::vector<Card*> TakeRandomCards(const std::function<bool(Card*)>& filter, int32_t count) const;
    // Every open card plays its opening, nearest the middle first.
    void OpenCards();
    void Clear() override;

    std::list<Card*> Cards;

private:
    static bool HasType(const Card* card, CardType type);
};

} // namespace peaks
