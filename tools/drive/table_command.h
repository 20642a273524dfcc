#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

class Driver;

// What the game adds to a level from outside it, which no level file holds: the gold cards and the
// lottery ticket of the events and the pre-match boosters of the level start popup.
struct TableExtras {
    int32_t gold_cards = 0;
    bool lottery_ticket = false;
    bool booster_fan = false;
    bool prematch_jokers = false;
    bool prematch_plane = false;
};

// Reads the words after "table LEVEL [SEED]": "gold N", "lottery", "fan", "jokers" and "plane", in
// any order. False,
// with the reason, on a word it does not know.
bool ParseTableExtras(const std::vector<std::string_view>& words, TableExtras* extras, std::string* error);

// "table LEVEL [SEED] [gold N] [lottery] [fan] [jokers] [plane]": opens the card table on that level of the main
// road, dealt from the seed, in place of what the game shows, so that a script or a developer
// plays a level by taps. False, with the reason, when the level or the table cannot be opened.
bool OpenCardTable(Driver& driver, int32_t level_number, int32_t seed, const TableExtras& extras, std::string* error);

// Whether the card table is still: no effect holds its rules and the input is free, so that the
// next tap is taken against the cards as the rules left them. True off the table.
bool CardTableIdle(Driver& driver);

} // namespace drive
