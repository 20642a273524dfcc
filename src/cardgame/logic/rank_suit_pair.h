#pragma once

#include <cstdint>
#include <string>

namespace peaks {

enum class CardRank : int32_t;
enum class CardSuit : int32_t;

// A rank with a suit: what every deck hands out and what a card is dealt.
struct RankSuitPair {
    RankSuitPair();
    RankSuitPair(CardRank rank, CardSuit suit) : Rank(rank), Suit(suit) {}

    CardRank Rank;
    CardSuit Suit;

    // Rank + 100 x Suit.
    int32_t GetHashCode() const;
    // "(Ace, Hearts)".
    std::string ToString() const;

    friend bool operator==(const RankSuitPair&, const RankSuitPair&) = default;
};

} // namespace peaks
