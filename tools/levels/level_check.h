#pragma once

#include <map>
#include <string>
#include <vector>

namespace peaks {

class SolitaireLevelData;

// Where a level's cards may lie: inside the table's view on the narrowest screen (4:3), above
// the piles and booster panel and below the counters. Field units, card outlines included.
struct BoardArea {
    static constexpr float Left = -8.0f;
    static constexpr float Right = 8.0f;
    static constexpr float Bottom = -2.9f;
    static constexpr float Top = 4.8f;
};

// The checks a level must pass before it ships. Each problem names the card concerned.
class LevelCheck {
public:
    // The covering table the geometry gives: board index to the board indexes it covers, only
    // for cards that cover something, in board order.
    static std::map<int, std::vector<int>> ComputeBlocks(const SolitaireLevelData& level);

    // Every reason to refuse the level; empty when it may ship.
    static std::vector<std::string> Problems(const SolitaireLevelData& level);
};

} // namespace peaks
