#pragma once

#include <string>

#include "cardgame/logic/field_gold_cards.h"
#include "cardgame/logic/field_lottery.h"
#include "cardgame/logic/lottery_ticket_card.h"
#include "field_fixture.h"

namespace peaks::testing {

// A special card of a level text at a place, with its kind-specific power.
inline std::string KindJson(const std::string& type, float x, float y, int layer, int power = 0) {
    return R"({"Type": ")" + type + R"(", "Power": )" + std::to_string(power) + R"(, "Position": {"x": )" +
           std::to_string(x) + R"(, "y": )" + std::to_string(y) + R"(}, "Layer": )" + std::to_string(layer) + "}";
}

// A field whose lottery, gold cards and deal mode are set before it is built, as the game shell
// sets them from the play's parameters.
class BonusKindsTest : public FieldTest {
protected:
    void BuildWith(const std::string& level_text, bool spawn_ticket, int gold_cards = 0, bool fully_random = false,
                   int32_t seed = 7) {
        level = SolitaireLevelData::Load(level_text);
        if (field) field->Clear();
        field = std::make_unique<Field>(nullptr, nullptr, &bridge);
        field->Lottery->SetSpawnFlag(spawn_ticket);
        field->GoldCards->CountToConvert = gold_cards;
        field->Logic->ConstructField(level, seed, 0.5f, 0.5f, fully_random);
        Frames();
        field->Logic->TakeFirstCard(nullptr);
        Frames();
    }

    Card* OnBoard(CardType type) const {
        for (Card* card : field->Board->GetCards())
            if (card->Type == type) return card;
        return nullptr;
    }
    LotteryTicketCard* BuildWithTicketUnderTheSeven();
    bool IsOnBoard(const Card* card) const {
        for (Card* c : field->Board->GetCards())
            if (c == card) return true;
        return false;
    }
};

} // namespace peaks::testing
