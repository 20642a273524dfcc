#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "cardgame/logic/rank_suit_pair.h"

namespace peaks {

class Random;

// The 52-card deck of one luck-driven deal: four copies of each rank, each rank's suits in a
// shuffled order. Its picks prefer the ranks with the most copies left, so a level uses its
// ranks evenly; only the fallbacks and a level's fixed cards take from the others. Every number
// comes from the field's seeded source, so the deck replays with the play's seed.
class CardDeck {
public:
    static constexpr int SuitsCount = 4;
    static const std::array<CardSuit, SuitsCount> SuitsSet;

    using RankTest = std::function<bool(CardRank)>;

    // Per rank, Two to Ace in rank order; -1 for a rank outside them.
    static constexpr int RanksCount = 13;
    static int Slot(CardRank rank);
    // Takes one copy from a rank's suits, of which the first count are left: the named suit, moved
    // to the end while the others keep their order, or the last one left when the suit is Unknown.
    // A rank already empty stays at 0 rather than wrapping round to a full rank.
    static CardSuit TakeFromRank(std::array<CardSuit, SuitsCount>& order, uint8_t& count, CardSuit suit);

    // Shuffles every rank's suits: four draws per rank, Two to Ace.
    explicit CardDeck(Random& random);

    // One copy of the rank with the suit, or with the rank's next suit when the suit is Unknown.
    RankSuitPair TakeCard(CardRank rank, CardSuit suit);
    RankSuitPair TakeRandomCard();
    RankSuitPair TakeRandomCardWithPredicate(const RankTest& where, bool& success);
    RankSuitPair TakeRandomWeightedCard();
    RankSuitPair TakeRandomMatchableCard(std::span<const CardRank> ranks_to_match);
    RankSuitPair TakeRandomWeightedMatchableCardOrDefault(std::span<const CardRank> ranks_to_match);
    RankSuitPair TakeRandomWeightedCardByPredicateOrRandom(const RankTest& where, bool& success);

    int Count(CardRank rank) const;
    uint8_t CurrentMax() const { return current_max_; }
    // The rank's suits; the first Count(rank) are still in the deck.
    const std::array<CardSuit, SuitsCount>& Suits(CardRank rank) const;

private:
    RankSuitPair TakeFrom(std::span<const CardRank> candidates);
    void UpdateCurrentMax();

    Random& random_;
    std::array<uint8_t, RanksCount> cards_{};
    std::array<std::array<CardSuit, SuitsCount>, RanksCount> suits_{};
    uint8_t current_max_ = SuitsCount;
};

} // namespace peaks
