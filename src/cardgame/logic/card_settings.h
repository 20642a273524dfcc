#pragma once

#include "cardgame/logic/card_enums.h"

namespace peaks {

// The perks of a card kind: what the rules may do with every card of that kind.
class CardSettings {
public:
    CardPerk Perks = CardPerk::None;

    // The settings of a kind; a type outside Card..Magnet is an out-of-range error.
    static CardSettings GetSettings(CardType type);
};

} // namespace peaks
