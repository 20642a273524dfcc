#pragma once

#include <cstdint>

namespace peaks {

// Whether a daily mission record says the level was won.
enum class DailyMissionIsWin : int32_t { True = 0, False = 1, NotStated = 2 };

// What a finished action adds to the season pass's missions: a level's counters, a booster put into
// play, the coins earned. Each producer fills a fresh record. Through the setters a count keeps the
// larger of the stored and the given value (so never a negative one), a flag is only ever raised,
// and the outcome is stored as given.
struct DailyMissionData {
    static void SetIntValue(int32_t value, int32_t& field) { field = value > field ? value : field; }
    static void SetBoolValue(bool value, bool& field) { field = field || value; }
    static void SetIsWinValue(DailyMissionIsWin value, DailyMissionIsWin& field) { field = value; }

    void SetIsWin(DailyMissionIsWin value) { SetIsWinValue(value, IsWin); }
    void SetCoins(int32_t value) { SetIntValue(value, Coins); }
    void SetFortuneWheel(bool value) { SetBoolValue(value, FortuneWheel); }
    void SetTotalCards(int32_t value) { SetIntValue(value, TotalCards); }
    void SetJokers(int32_t value) { SetIntValue(value, Jokers); }
    void SetFan(bool value) { SetBoolValue(value, Fan); }
    void SetPlane(bool value) { SetBoolValue(value, Plane); }
    void SetPreJokers(bool value) { SetBoolValue(value, PreJokers); }
    void SetUndo(int32_t value) { SetIntValue(value, Undo); }
    void SetAdditionalCards(int32_t value) { SetIntValue(value, AdditionalCards); }
    void SetCardStreaks(int32_t value) { SetIntValue(value, CardStreaks); }

    DailyMissionIsWin IsWin = DailyMissionIsWin::NotStated;
    int32_t Coins = 0;
    bool FortuneWheel = false;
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
