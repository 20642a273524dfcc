#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cardgame/logic/card_data.h"
#include "cardgame/logic/level_hard.h"
#include "cardgame/logic/streak_settings.h"
#include "engine/base/ordered_map.h"

namespace peaks {

// Raised when a level text cannot be read. The message says what is wrong and where.
class LevelFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A level's layout in memory: the board cards with their places, the draw pile, which board cards
// cover which, the deal's luck and difficulty, and the streak rewards. Levels are JSON text
// resources; the level tools write the same format.
class SolitaireLevelData {
public:
    static constexpr float DefaultDifficulty = 0.5f;
    static constexpr float DefaultBaseLuck = 0.5f;

    std::string Name;
    float Difficulty = DefaultDifficulty;
    float BaseLuck = DefaultBaseLuck;
    std::vector<CardData> Cards;   // the board, in file order
    std::vector<CardData> Library; // the draw pile, first entry at the bottom
    // Board index of a covering card to the board indexes of the cards it covers.
    engine::OrderedMap<int32_t, std::vector<int32_t>> Blocks;
    peaks::StreakSettings StreakSettings;
    LevelHard Hard = LevelHard::Normal; // set by the levels manager, not the file

    // Reads the text resource of that id and names the level by the id.
    static SolitaireLevelData LoadFromRes(const std::string& id);
    // Reads a level text; a text that is not a level raises LevelFormatError.
    static SolitaireLevelData Load(std::string_view text);

    // The number after "level_" in the name; 0 when there is none.
    int32_t GetLevelNumber() const;
    // Coins the hardness adds at the win: 100 for Purple, 50 for Red, 0 otherwise.
    int32_t GetAdditionalPoint() const;
};

} // namespace peaks
