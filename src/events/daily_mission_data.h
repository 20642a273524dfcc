#pragma once

#include <cstdint>

namespace peaks {

// Whether a daily mission record says the level was won.
enum class DailyMissionIsWin : int32_t { True = 0, False = 1, NotStated = 2 };

// What a finished action adds to the season pass's missions: a level's counters, a booster put into
// play, the coins earned.
struct DailyMissionData {
    DailyMissionIsWin IsWin = DailyMissionIsWin::NotStated;
    int32_t Coins = 0;
    int32_t FortuneWheel = 0;
    int32_t TotalCards = 0;
    int32_t Jokers = 0;
    int32_t Hearts = 0, Diamonds = 0, Clubs = 0, Spades = 0;
    int32_t Two = 0, Three = 0, Four = 0, Five = 0, Six = 0, Seven = 0, Eight = 0, Nine = 0, Ten = 0, Jack = 0,
            Queen = 0, King = 0, Ace = 0;
    bool PreJokers = false;
    bool Fan = false;
    bool Plane = false;
    int32_t Undo = 0;
    int32_t AdditionalCards = 0;
    int32_t CardStreaks = 0;
};

} // namespace peaks
