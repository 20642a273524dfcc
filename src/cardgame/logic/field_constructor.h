#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "cardgame/logic/controller.h"

namespace peaks {

class Card;
class SolitaireLevelData;
struct CardData;

// Turns a level's data into the field's cards: the board cards, their covers, the draw pile, the
// tasks, the deal and the preparation of the other controllers. It makes no effects; the field
// logic animates what it built.
class FieldConstructor : public Controller {
public:
    explicit FieldConstructor(peaks::Field* field) : Controller(field) {}

    // A cover index outside the board raises std::out_of_range; an unknown card type the factory's
    // error. The cards made so far stay in the field.
    void ConstructLevel(const SolitaireLevelData& level, int32_t seed, float luck, float streaks_difficulty);
    // Enough to count the level's tasks: no streaks and no special kinds other than keys and locks.
    void ConstructLevelWithoutStreak(const SolitaireLevelData& level, int32_t seed);
    std::vector<Card*> ConstructCards(std::span<const CardData> cards);
    Card* ConstructCard(const CardData& data);
    void Clear() override {}

private:
    void ConstructBoardAndLibrary(const SolitaireLevelData& level, int32_t seed);
};

} // namespace peaks
