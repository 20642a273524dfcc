#pragma once

#include <cstdint>

#include "cardgame/logic/controller.h"

namespace peaks {

class Card;

// Gold cards of the gold-cards tournament: random plain board cards turn gold at the start of a
// level, and every taken one counts into the vault.
class FieldGoldCards : public Controller {
public:
    explicit FieldGoldCards(peaks::Field* field) : Controller(field) {}

    void ConvertRandomCardsToGold();
    void OnTakeGoldCard(Card* card);
    void Clear() override { CountToConvert = 0; }

    int32_t CountToConvert = 0;
};

} // namespace peaks
