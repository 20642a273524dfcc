#pragma once

#include <cstdint>
#include <vector>

namespace peaks {

class Field;
class Card;
class SolitaireLevelData;

// Plays a level by the game's own rules, on a field without a table, the way a careful player
// taps: take an open card whenever one fits, preferring the card that frees the most others, and
// turn the draw pile only when nothing fits. Undo and boosters are never used. The same level
// and seed always give the same game, so a seed that wins here wins in the game by the same taps.
class LevelSolver {
public:
    struct Result {
        bool Won = false;
        int32_t Taps = 0;
        int32_t BoardLeft = 0; // task cards still on the board at the end
        // The card tapped at each step, by id: a board card to take, or the top of the draw pile.
        std::vector<int32_t> TappedIds;
    };

    // The open card that such a player takes next, or null when none fits (the draw pile then).
    static Card* BestMatch(Field& field);

    // streaks: whether the level pays streak rewards (all but the first main-road level).
    static Result Play(const SolitaireLevelData& level, int32_t seed, bool streaks);

    struct Seeds {
        std::vector<int32_t> Win;
        std::vector<int32_t> Loss;
        int32_t Tried = 0;
        int32_t Won = 0;
    };
    // Tries seeds 1, 2, 3, ... up to max_tries until `wanted` of each outcome are found.
    static Seeds FindSeeds(const SolitaireLevelData& level, bool streaks, int32_t wanted, int32_t max_tries);
};

} // namespace peaks
