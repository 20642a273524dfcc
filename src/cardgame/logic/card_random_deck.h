#pragma once

#include <array>
#include <cstdint>

#include "cardgame/logic/random.h"
#include "cardgame/logic/rank_suit_pair.h"

namespace peaks {

// A 52-card deck over a generator of its own that picks uniformly among the ranks with copies
// left, whatever their counts. The fully random deal, the additional-cards booster and the
// mini-games draw from it.
class CardRandomDeck {
public:
    static constexpr int SuitsCount = 4;
    static constexpr int RanksCount = 13;
    // Two to Ace: the order in which the deck scans ranks.
    static const std::array<CardRank, RanksCount> Ranks;

    // Shuffles every rank's suits with the generator: four draws per rank.
    explicit CardRandomDeck(SubtractiveGenerator random);

    RankSuitPair TakeCard(CardRank rank, CardSuit suit);
    RankSuitPair TakeRandomCard();

    int Count(CardRank rank) const;
    uint8_t CurrentMax() const { return current_max_; }
    SubtractiveGenerator& Generator() { return random_; }

private:
    static int Slot(CardRank rank);

    SubtractiveGenerator random_;
    std::array<uint8_t, RanksCount> cards_{};
    std::array<std::array<CardSuit, SuitsCount>, RanksCount> suits_{};
    std::array<bool, RanksCount> map_{};
    uint8_t current_max_ = SuitsCount;
};

} // namespace peaks
