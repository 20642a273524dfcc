/*
 * Gives a rank and suit pair its unknown default, its hash and its text.
 */
#include "cardgame/logic/rank_suit_pair.h"

#include <fmt/format.h>

#include "cardgame/logic/card_enums.h"

namespace peaks {

RankSuitPair::RankSuitPair() : Rank(CardRank::Unknown), Suit(CardSuit::Unknown) {}

int32_t RankSuitPair::GetHashCode() const {
    // Unsigned arithmetic wraps, where a signed sum could overflow.
    return static_cast<int32_t>(static_cast<uint32_t>(Rank) + 100u * static_cast<uint32_t>(Suit));
}

std::string RankSuitPair::ToString() const {
    return fmt::format("({}, {})", peaks::ToString(Rank), peaks::ToString(Suit));
}

} // namespace peaks
