#pragma once

#include <cstdint>

#include "cardgame/logic/controller.h"
#include "events/daily_mission_data.h"

namespace peaks {

class Card;

// What the level contributes to the season pass's daily missions. Taken cards count only in won
// levels; booster uses and streaks count in every level.
class FieldDailyMissions : public Controller {
public:
    explicit FieldDailyMissions(peaks::Field* field) : Controller(field) {}

    int32_t TotalCards = 0;
    int32_t Hearts = 0, Diamonds = 0, Clubs = 0, Spades = 0;
    int32_t Two = 0, Three = 0, Four = 0, Five = 0, Six = 0, Seven = 0, Eight = 0, Nine = 0, Ten = 0, Jack = 0,
            Queen = 0, King = 0, Ace = 0;
    int32_t Jokers = 0;
    int32_t Undo = 0;
    int32_t AdditionalCards = 0;
    int32_t CardStreaks = 0;
    DailyMissionIsWin IsWin = DailyMissionIsWin::False;

    void UpdateDataWithCard(const Card& card, bool is_joker_in_hand);
    void Win() { IsWin = DailyMissionIsWin::True; }
    void UndoUsed() { ++Undo; }
    void AdditionalCardsUsed() { ++AdditionalCards; }
    void CardStreak() { ++CardStreaks; }
    // Drops the card counters of a level that was not won, then reports through the bridge; once a
    // level: the win or the loss reports it, and taking the field down only a level left early.
    void UpdateMissionsValue();
    void Clear() override;
    bool Reported() const { return reported_; }

private:
    bool reported_ = false;
};

// The season pass's record of a level's counters. The record's counters only ever rise, so a
// negative count stays 0.
struct DailyMissionConverter {
    static DailyMissionData Convert(const FieldDailyMissions& missions);
};

} // namespace peaks
