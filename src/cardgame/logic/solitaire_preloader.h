#pragma once

#include <string>
#include <vector>

namespace peaks {

class SolitaireLevelData;

// The object templates a level's views and effects need, loaded before the level is shown.
struct SolitairePreloader {
    // The templates every level needs, then the card views of the kinds on the board.
    static std::vector<std::string> GetIdsToLoad(const SolitaireLevelData& level);
};

} // namespace peaks
