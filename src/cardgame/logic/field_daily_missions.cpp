/*
 * Tallies what a level's play adds to the daily mission counters and hands the tally to the bridge
 * once. Taken cards raise the suit, rank and total counters, and the reporting step zeroes these
 * unless the level was won. The result must therefore be set before the first report, because
 * later ones return at once until Clear. Conversion then copies the counters into the season
 * pass's record.
 */
#include "cardgame/logic/field_daily_missions.h"

#include <algorithm>

#include "cardgame/logic/card.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/solitaire_bridge.h"

namespace peaks {

// One card can raise several counters: a Queen of Hearts taken with a joker in hand adds 1 to
// Jokers, Hearts, Queen and TotalCards.
void FieldDailyMissions::UpdateDataWithCard(const Card& card, bool is_joker_in_hand) {
    if (is_joker_in_hand) ++Jokers;
    switch (card.Suit) {
        case CardSuit::Hearts: ++Hearts; break;
        case CardSuit::Diamonds: ++Diamonds; break;
        case CardSuit::Clubs: ++Clubs; break;
        case CardSuit::Spades: ++Spades; break;
        default: break;
    }
    // The pointers must stand in the order of CardRank from Two to Ace, since the rank's distance
    // from Two is the index. A rank outside that range raises no rank counter but still counts in
    // the total.
    int32_t* ranks[] = {&Two, &Three, &Four, &Five, &Six, &Seven, &Eight, &Nine, &Ten, &Jack, &Queen, &King, &Ace};
    if (card.Rank >= CardRank::Two && card.Rank <= CardRank::Ace)
        ++*ranks[static_cast<int32_t>(card.Rank) - static_cast<int32_t>(CardRank::Two)];
    ++TotalCards;
}

void FieldDailyMissions::UpdateMissionsValue() {
    if (reported_) return;
    // Set before the bridge is called, so a call coming back from there cannot report twice.
    reported_ = true;
    // Jokers, Undo, AdditionalCards and CardStreaks are left out of the list, so they survive a
    // lost level.
    if (IsWin != DailyMissionIsWin::True) {
        for (int32_t* counter : {&TotalCards, &Hearts, &Diamonds, &Clubs, &Spades, &Two, &Three, &Four, &Five, &Six,
                                 &Seven, &Eight, &Nine, &Ten, &Jack, &Queen, &King, &Ace})
            *counter = 0;
    }
    if (Field->Bridge) Field->Bridge->UpdateDailyMissions(*this);
}

DailyMissionData DailyMissionConverter::Convert(const FieldDailyMissions& missions) {
    auto count = [](int32_t value) { return std::max(0, value); };
    DailyMissionData data;
    data.IsWin = missions.IsWin;
    data.TotalCards = count(missions.TotalCards);
    data.Hearts = count(missions.Hearts);
    data.Diamonds = count(missions.Diamonds);
    data.Clubs = count(missions.Clubs);
    data.Spades = count(missions.Spades);
    data.Two = count(missions.Two);
    data.Three = count(missions.Three);
    data.Four = count(missions.Four);
    data.Five = count(missions.Five);
    data.Six = count(missions.Six);
    data.Seven = count(missions.Seven);
    data.Eight = count(missions.Eight);
    data.Nine = count(missions.Nine);
    data.Ten = count(missions.Ten);
    data.Jack = count(missions.Jack);
    data.Queen = count(missions.Queen);
    data.King = count(missions.King);
    data.Ace = count(missions.Ace);
    data.Jokers = count(missions.Jokers);
    data.Undo = count(missions.Undo);
    data.AdditionalCards = count(missions.AdditionalCards);
    data.CardStreaks = count(missions.CardStreaks);
    return data;
}

void FieldDailyMissions::Clear() {
    IsWin = DailyMissionIsWin::False;
    reported_ = false;
    for (int32_t* counter : {&TotalCards, &Hearts, &Diamonds,        &Clubs,      &Spades, &Two,  &Three, &Four, &Five,
                             &Six,        &Seven,  &Eight,           &Nine,       &Ten,    &Jack, &Queen, &King, &Ace,
                             &Jokers,     &Undo,   &AdditionalCards, &CardStreaks})
        *counter = 0;
}

} // namespace peaks
