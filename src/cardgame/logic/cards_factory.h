#pragma once

#include <memory>

#include "cardgame/logic/card_enums.h"

namespace peaks {

class Card;

// Makes a new card object of the class of a card kind.
class CardsFactory {
public:
    // A type without a card class fails with "Unknown card type \"{type}\"".
    static std::unique_ptr<Card> CreateCard(CardType type);

    // Each card kind registers the maker of its class here once, before the first level.
    using Maker = std::unique_ptr<Card> (*)();
    static void Register(CardType type, Maker maker);
};

} // namespace peaks
