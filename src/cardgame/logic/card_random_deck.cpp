/*
 * Deals from a deck kept as a count and a shuffled suit order per rank. TakeRandomCard chooses a
 * rank and passes it to TakeCard, which does the taking and refreshes the highest count left. Slot
 * numbers must follow the order of Ranks, since both index the same arrays.
 */
#include "cardgame/logic/card_random_deck.h"

#include <algorithm>
#include <stdexcept>

#include "cardgame/logic/card.h"
#include "cardgame/logic/card_deck.h"
#include "engine/base/log.h"

namespace peaks {

namespace {
constexpr int kFirstRank = static_cast<int>(CardRank::Two);
constexpr int kLastRank = static_cast<int>(CardRank::Ace);
} // namespace

const std::array<CardRank, CardRandomDeck::RanksCount> CardRandomDeck::Ranks = {
    CardRank::Two,  CardRank::Three, CardRank::Four, CardRank::Five,  CardRank::Six,  CardRank::Seven, CardRank::Eight,
    CardRank::Nine, CardRank::Ten,   CardRank::Jack, CardRank::Queen, CardRank::King, CardRank::Ace};

CardRandomDeck::CardRandomDeck(SubtractiveGenerator random) : random_(random) {
    for (int slot = 0; slot < RanksCount; ++slot) {
        cards_[slot] = SuitsCount;
        auto& order = suits_[slot];
        order = CardDeck::SuitsSet;
        // At i = 0 the element swaps with itself, but the draw still advances the generator and so
        // affects every later draw.
        for (int i = SuitsCount - 1; i >= 0; --i) std::swap(order[i], order[random_.Next(0, i + 1)]);
    }
}

int CardRandomDeck::Count(CardRank rank) const {
    const int slot = Slot(rank);
    return slot < 0 ? 0 : cards_[slot];
}

int CardRandomDeck::Slot(CardRank rank) {
    return CardDeck::Slot(rank);
}

RankSuitPair CardRandomDeck::TakeCard(CardRank rank, CardSuit suit) {
    const int slot = Slot(rank);
    if (slot < 0) return {rank, suit};
    suit = CardDeck::TakeFromRank(suits_[slot], cards_[slot], suit);
    uint8_t highest = 0;
    for (CardRank r : Ranks) highest = std::max(highest, cards_[Slot(r)]);
    // An emptied deck reports 4 again, not 0.
    current_max_ = highest == 0 ? SuitsCount : highest;
    return {rank, suit};
}

RankSuitPair CardRandomDeck::TakeRandomCard() {
    int n = 0;
    for (int slot = 0; slot < RanksCount; ++slot) {
        map_[slot] = cards_[slot] > 0;
        if (map_[slot]) ++n;
    }
    if (n == 0) {
        engine::log::Error("Не хватает карт в колоде");
        // This fallback leaves the counts alone, so it can repeat cards already taken.
        const auto rank = static_cast<CardRank>(random_.Next(kFirstRank, kLastRank + 1));
        const auto suit = static_cast<CardSuit>(random_.Next(1, SuitsCount + 1));
        return {rank, suit};
    }
    int a = random_.Next(0, n);
    for (int slot = 0; slot < RanksCount; ++slot) {
        if (!map_[slot]) continue;
        // Counts down over the non-empty slots: with slots 0, 4 and 9 left and a = 1, slot 0 is
        // passed and slot 4 gives Six.
        if (a-- == 0) return TakeCard(Ranks[slot], CardSuit::Unknown);
    }
    throw std::logic_error("Что-то не так с выбором случайной карты по таблице");
}

} // namespace peaks
