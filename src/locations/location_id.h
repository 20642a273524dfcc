/*
 * Numbers the screens; the values also index the name table, so change both together.
 */
#pragma once

#include <cstdint>

namespace peaks {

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
    Dummy = 12
};

} // namespace peaks
