#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace peaks {

// Every full screen the game can show. The numbers are stable: the player's last map is saved
// by number.
enum class LocationId : int32_t {
    None = 0,
    LoadScreen = 1,
    IntroCartoon = 2,
    Match3 = 3,
    Au18 = 4,
    Au19 = 5,
    LevelsRoad = 6,
    Solitaire = 7,
    SolitaireEditor = 8,
    MiniGame = 9,
    Battlepass = 10,
    Mult = 11,
    Dummy = 12,
};

// The member's name ("Solitaire"); the number as text for a value outside the enumeration.
std::string_view LocationName(LocationId id);
std::string LocationNameOrNumber(LocationId id);

} // namespace peaks
