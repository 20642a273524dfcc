#include "cardgame/logic/field_daily_missions.h"

#include "cardgame/logic/card.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/solitaire_bridge.h"

namespace peaks {

void FieldDailyMissions::UpdateDataWithCard(const Card& card, bool is_joker_in_hand) {
    if (is_joker_in_hand) ++Jokers;
    switch (card.Suit) {
        case CardSuit::Hearts: ++Hearts; break;
        case CardSuit::Diamonds: ++Diamonds; break;
        case CardSuit::Clubs: ++Clubs; break;
        case CardSuit::Spades: ++Spades; break;
        default: break;
    }
    int32_t* ranks[] = {&Two, &Three, &Four, &Five, &Six, &Seven, &Eight, &Nine, &Ten, &Jack, &Queen, &King, &Ace};
    if (card.Rank >= CardRank::Two && card.Rank <= CardRank::Ace)
        ++*ranks[static_cast<int32_t>(card.Rank) - static_cast<int32_t>(CardRank::Two)];
    ++TotalCards;
}

void FieldDailyMissions::UpdateMissionsValue() {
    if (IsWin != DailyMissionIsWin::True) {
        for (int32_t* counter : {&TotalCards, &Hearts, &Diamonds, &Clubs, &Spades, &Two, &Three, &Four, &Five, &Six,
                                 &Seven, &Eight, &Nine, &Ten, &Jack, &Queen, &King, &Ace})
            *counter = 0;
    }
    if (Field->Bridge) Field->Bridge->UpdateDailyMissions(*this);
}

void FieldDailyMissions::Clear() {
    IsWin = DailyMissionIsWin::False;
    for (int32_t* counter : {&TotalCards, &Hearts, &Diamonds,        &Clubs,      &Spades, &Two,  &Three, &Four, &Five,
                             &Six,        &Seven,  &Eight,           &Nine,       &Ten,    &Jack, &Queen, &King, &Ace,
                             &Jokers,     &Undo,   &AdditionalCards, &CardStreaks})
        *counter = 0;
}

} // namespace peaks
